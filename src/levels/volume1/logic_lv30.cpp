#include "levels/volume1/logic_lv30.h"

#include <cmath>

#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv30SwipeLength = 0.3f;      // world units the finger must travel
constexpr float kLv176StartReach = 2.0f;  // world units from the door where a swipe may start
constexpr float kLv298StartReach = 1.0f;
constexpr float kLv30WinDelay = 1.5f;         // lets the open door be seen
constexpr float kLv176RideSeconds = 1.3f;     // the rider crosses the lowered bridge before the win
constexpr float kLv176RideSettle = 0.4f;      // and is seen at the gate
constexpr float kLv176RiderScale = 0.6f;      // smaller at the gate, farther away
}  // namespace

void LogicLv30::OnPointerDown(const engine::PointerEvent& e) {
  v = e.world;
  float reach = isLv298 ? kLv298StartReach : kLv176StartReach;
  ret = (isLv176 || isLv298) && engine::Vec3::distance(v, gameObject()->worldPosition()) > reach;
}

void LogicLv30::OnPointerUp(const engine::PointerEvent& e) {
  if (ret) return;
  float dx = e.world.x - v.x, dy = e.world.y - v.y;
  bool right = dx > kLv30SwipeLength, down = dy < -kLv30SwipeLength;
  if (isLv298) {
    if (down) openDoor();
    return;
  }
  if (isLv176) {
    lowerDrawbridge(down && -dy > std::fabs(dx));
    return;
  }
  if (!right) return;
  openDoor();
  framework::outcome::succeed(*this, nullptr, kLv30WinDelay);
}

// A drawbridge only comes down: a swipe that is mostly sideways swings it like a house door, and it just creaks.
void LogicLv30::lowerDrawbridge(bool downwards) {
  if (!downwards) {
    rattleChains();
    return;
  }
  openDoor();
  bool rides = rider && riderTo;
  if (rides) {
    engine::tween::moveWorld(rider.get(), riderTo->worldPosition(), kLv176RideSeconds);
    engine::tween::scaleTo(rider.get(), rider->localScale * kLv176RiderScale, kLv176RideSeconds);
  }
  framework::outcome::succeed(*this, nullptr, rides ? kLv176RideSeconds + kLv176RideSettle : kLv30WinDelay);
}

void LogicLv30::openDoor() {
  if (open) open->setActive(true);
  if (door) door->setEnabled(false);
}

// A drawbridge hangs on its chains: pushed or tapped it only creaks and sways, which says it moves some other way.
void LogicLv30::rattleChains() {
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("creak");
  framework::outcome::shakeNo(gameObject());
}

void LogicLv30::ToWin() { framework::outcome::reportWin(); }

void LogicLv30::describe(engine::ClassBuilder<LogicLv30>& c) {
  c.field("isLv176", &LogicLv30::isLv176)
      .field("isLv298", &LogicLv30::isLv298)
      .field("door", &LogicLv30::door).required()
      .field("open", &LogicLv30::open).required()
      .field("rider", &LogicLv30::rider)
      .field("riderTo", &LogicLv30::riderTo)
      .method("ToWin", &LogicLv30::ToWin);
}
NOGGLE_COMPONENT(LogicLv30)

}  // namespace levels
