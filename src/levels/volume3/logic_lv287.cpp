/*
 * Wins on a jolt felt after the phone has been upside down for a wait. Update compares each
 * acceleration reading with the last one and clears b1 and b2 whenever the phone is not upside
 * down. b1 marks the wait as begun, the delayed fct sets b2, and a jolt wins only with b2 set.
 */
#include "levels/volume3/logic_lv287.h"

#include <cmath>

#include "engine/input.h"
#include "engine/object.h"
#include "framework/device_pose.h"
#include "framework/motion/shake.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float lv287WaitSeconds = 0.8f;
constexpr float lv287WinDelay = 1.3f;
}  // namespace

// Without a first reading, gravity alone could count as a jolt in the first Update.
void LogicLv287::Start() { previous_ = engine::Input::get().acceleration(); }

bool LogicLv287::shaken(engine::Vec3 now) const {
  // One axis is enough: y going from -1.0 to -0.5 is a jolt, to -0.7 is not.
  return std::abs(now.y - previous_.y) > 0.4f || std::abs(now.x - previous_.x) > 0.2f ||
         std::abs(now.z - previous_.z) > 0.2f;
}

void LogicLv287::Update(float) {
  if (end) return;
  engine::Vec3 now = engine::Input::get().acceleration();
  bool jolt = shaken(now);
  previous_ = now;
  bool counts = b2 && framework::phoneUpsideDown();
  if (!framework::phoneUpsideDown()) {
    b1 = b2 = false;
  } else if (!b1) {
    // The wait starts now; a wait already running from an earlier turn is left to finish.
    b1 = true;
    Invoke(&LogicLv287::fct, lv287WaitSeconds);
    // The jolt of turning the phone over is dropped here, so it does not shake wobble.
    return;
  }
  if (!jolt) return;
  if (!counts) {
    if (wobble) wobble->ShakeAct();
    return;
  }
  end = true;
  if (snow) snow->setActive(true);
  framework::outcome::succeed(*this, t.get(), lv287WinDelay);
}

void LogicLv287::ToWin() { framework::outcome::reportWin(); }

void LogicLv287::describe(engine::ClassBuilder<LogicLv287>& c) {
  c.field("snow", &LogicLv287::snow).required()
      .field("t", &LogicLv287::t).required()
      .field("wobble", &LogicLv287::wobble)
      .method("fct", &LogicLv287::fct)
      .method("ToWin", &LogicLv287::ToWin);
}
NOGGLE_COMPONENT(LogicLv287)

}  // namespace levels
