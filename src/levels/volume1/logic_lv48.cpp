/*
 * Times a continuous hold and shows its progress as the overlay's opacity. The handlers d and u
 * start and end a hold, Update advances it each frame, and c ends the process for good once the
 * hold succeeds.
 */
#include "levels/volume1/logic_lv48.h"

#include "engine/input.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv48HoldSeconds = 3;
constexpr float kFadeOutSeconds = 0.3f;
}  // namespace

void LogicLv48::d() {
  b = true;
  f = 0;
}

void LogicLv48::u() {
  b = false;
  f = 0;
  // After success the overlay keeps its full tint instead of fading.
  if (c || !red) return;
  t = engine::tween::fadeTo(red->gameObject(), 0, kFadeOutSeconds);
}

void LogicLv48::tint(float alpha) {
  if (red) red->color = {1, 1, 1, alpha};
}

void LogicLv48::Update(float dt) {
  if (!b || c) return;
  // Only a finger that stays on the object warms it: slid off, it counts as let go.
  if (!engine::Input::get().isTouching(gameObject())) {
    // Clearing b here means that sliding back on does not resume the hold; d must be called again.
    u();
    return;
  }
  f += dt;
  // A fade-out left from the previous hold would fight the tint set below.
  t.kill();
  // Half the time, 1.5 s, gives an alpha of 0.5.
  tint(f / kLv48HoldSeconds);
  if (f <= kLv48HoldSeconds) return;
  c = true;
  if (dog1) dog1->setActive(false);
  if (dog2) dog2->setActive(true);
  framework::outcome::succeed(*this, _true.get());
}

void LogicLv48::ToWin() { framework::outcome::reportWin(); }

void LogicLv48::describe(engine::ClassBuilder<LogicLv48>& c) {
  c.field("dog1", &LogicLv48::dog1)
      .field("dog2", &LogicLv48::dog2).required()
      .field("red", &LogicLv48::red).required()
      .field("_true", &LogicLv48::_true).required()
      .method("d", &LogicLv48::d)
      .method("u", &LogicLv48::u)
      .method("ToWin", &LogicLv48::ToWin);
}
NOGGLE_COMPONENT(LogicLv48)

}  // namespace levels
