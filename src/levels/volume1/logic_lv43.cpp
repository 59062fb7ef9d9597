#include "levels/volume1/logic_lv43.h"

#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void LogicLv43::Start() { lastV = gameObject()->localPosition(); }

// The writing's area, in the eraser's local units; its border does not count.
bool LogicLv43::overTextArea() const {
  engine::Vec3 p = gameObject()->localPosition();
  return p.x > -360 && p.x < 330 && p.y > -300 && p.y < 130;
}

// The eraser sits centred under the finger. Only rubbing that starts over the writing counts, so
// scrubbing beside the board after a visit to it adds nothing.
void LogicLv43::OnDrag(const engine::PointerEvent& e) {
  isIn = overTextArea();
  engine::GameObject* eraser = gameObject();
  eraser->setWorldPosition({e.world.x, e.world.y, 0});
  eraser->z = 0;
}

void LogicLv43::Update(float) {
  engine::Vec3 now = gameObject()->localPosition();
  if (isIn) {
    distance += engine::Vec3::distance(now, lastV);
    if (distance > disdance && !text1) {
      text1 = true;
      fadeText(0.5f, false);
    } else if (distance > 2.0f * disdance && !text2) {
      text2 = true;
      fadeText(0, true);
    }
  }
  lastV = now;
}

void LogicLv43::fadeText(float alpha, bool wins) {
  if (!text) {
    if (wins) framework::outcome::succeed(*this, t.get());
    return;
  }
  engine::Tween fade = engine::tween::colorTo(text.get(), {1, 1, 1, alpha}, kFadeSeconds);
  if (!wins) return;
  fade.onComplete([self = engine::Ref<LogicLv43>(this)] {
    if (self) framework::outcome::succeed(*self, self->t.get());
  });
}

void LogicLv43::ToWin() { framework::outcome::reportWin(); }

void LogicLv43::describe(engine::ClassBuilder<LogicLv43>& c) {
  c.field("text", &LogicLv43::text).field("t", &LogicLv43::t).method("ToWin", &LogicLv43::ToWin);
}
NOGGLE_COMPONENT(LogicLv43)

}  // namespace levels
