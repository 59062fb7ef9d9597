/*
 * Turns the height at which a moving needle is stopped into the speed and result of a hand swing.
 * `Start` sets the needle going, `btn` stops it once and picks the swing, and the end of the swing
 * decides between win and restart.
 */
#include "levels/volume3/logic_lv275.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr int kLv275MaxRounds = 9999;
}  // namespace

void LogicLv275::Start() {
  if (!line) return;
  line->setLocalPosition({line->localPosition().x, -kSweepTop, line->localPosition().z});
  // Each loop is one sweep, so a round up and down takes two. At 1.2 s a sweep, 9999 rounds last
  // over six hours.
  tt = engine::tween::moveLocalY(line.get(), kSweepTop, time).ease(engine::Ease::Linear).loops(2 * kLv275MaxRounds, true);
}

void LogicLv275::btn() {
  if (stopped_ || !line) return;
  stopped_ = true;
  // The needle is stopped before its height is read, so the height judged is the one the player
  // sees.
  tt.kill();
  float y = line->localPosition().y;
  // Both limits are exclusive: 88 exactly gives the 0.5 s swing and 35 exactly the 0.7 s one. The
  // top band spans 27 of 230 units, about 0.14 s of a default sweep.
  if (y > kStrongAbove) swing(0.3f, true);
  else if (y > kMediumAbove) swing(0.5f, false);
  else swing(0.7f, false);
}

void LogicLv275::swing(float seconds, bool strong) {
  // The swing may finish after this component is gone, so the callback holds a reference and tests
  // it.
  engine::Ref<LogicLv275> self(this);
  engine::tween::moveLocalY(hand.get(), kPalmY, seconds).onComplete([self, strong] {
    if (!self) return;
    if (!strong) {
      outcome::failAndRestart(*self, self->f.get());
      return;
    }
    if (self->g1) self->g1->setActive(false);
    if (self->g2) self->g2->setActive(true);
    outcome::succeed(*self, self->t.get());
  });
}

void LogicLv275::ToWin() { outcome::reportWin(); }
void LogicLv275::ToLose() { outcome::reloadLevel(); }

void LogicLv275::describe(engine::ClassBuilder<LogicLv275>& c) {
  c.field("hand", &LogicLv275::hand).required()
      .field("line", &LogicLv275::line).required()
      .field("g1", &LogicLv275::g1).required()
      .field("g2", &LogicLv275::g2).required()
      .field("time", &LogicLv275::time)
      .field("t", &LogicLv275::t)
      .field("f", &LogicLv275::f).required()
      .method("btn", &LogicLv275::btn)
      .method("ToWin", &LogicLv275::ToWin)
      .method("ToLose", &LogicLv275::ToLose);
}
NOGGLE_COMPONENT(LogicLv275)

}  // namespace levels
