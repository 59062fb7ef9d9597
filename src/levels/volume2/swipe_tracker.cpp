#include "levels/volume2/swipe_tracker.h"

#include <cmath>

#include "engine/input.h"

namespace levels {

void SwipeTracker::reset() {
  tracking_ = false;
  f = 0;
  t = 0;
}

void SwipeTracker::update(float dt) {
  auto& in = engine::Input::get();
  if (in.touchCount() == 0 || in.getTouch(0).phase == engine::TouchPhase::Ended) {
    reset();
    return;
  }
  engine::Vec3 at = engine::Input::screenToWorld(in.getTouch(0).position);
  if (tracking_) {
    t += dt;
    float dx = at.x - oldPosition.x, dy = at.y - oldPosition.y;
    if (std::fabs(dx) > std::fabs(dy)) {
      if (dx > 0) f += dx;
      else if (sweep_ == Sweep::Signed) f += dx;
    }
  }
  oldPosition = at;
  tracking_ = true;
}

}  // namespace levels
