/*
 * Runs a level that needs two events, a growth started by a widening finger span and a landed
 * piece. grow() sets isAct at once and tests endmove when its tween completes, while endMove()
 * sets endmove and tests isAct, so the order does not matter. Both paths meet in win(), where end_
 * lets only the first call through.
 */
#include "levels/volume3/logic_lv285.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv285::Awake() { firstScale_ = gameObject()->localScale; }

void LogicLv285::OnPointerDown(const engine::PointerEvent&) {
  if (engine::Input::get().touchCount() >= 2) span_.remember();
}

void LogicLv285::Update(float) {
  if (isAct) return;
  auto span = span_.step();
  if (!span) return;
  engine::Vec3 s = gameObject()->localScale;
  // The comparison is exact, so even a tiny change to this object's scale blocks the growth.
  bool firstSize = s.x == firstScale_.x && s.y == firstScale_.y && s.z == firstScale_.z;
  if (span->now > span->before && firstSize) grow();
}

void LogicLv285::grow() {
  constexpr float lv285GrowSeconds = 0.5f;
  // Set before the tween starts, so Update cannot start a second growth.
  isAct = true;
  if (!ttt) return;
  engine::Ref<LogicLv285> self(this);
  engine::tween::scaleTo(ttt.get(), {1, 1, 1}, lv285GrowSeconds).onComplete([self] {
    if (!self) return;
    if (self->endmove) self->win();
  });
}

// A piece landing while the growth still runs wins at once; the growth then just finishes.
void LogicLv285::endMove() {
  endmove = true;
  if (isAct) win();
}

void LogicLv285::win() {
  if (end_) return;
  end_ = true;
  outcome::succeed(*this, t.get());
}

void LogicLv285::ToWin() { outcome::reportWin(); }

void LogicLv285::describe(engine::ClassBuilder<LogicLv285>& c) {
  c.field("ttt", &LogicLv285::ttt).required()
      .field("t", &LogicLv285::t).required()
      .method("endMove", &LogicLv285::endMove)
      .method("ToWin", &LogicLv285::ToWin);
}
NOGGLE_COMPONENT(LogicLv285)

}  // namespace levels
