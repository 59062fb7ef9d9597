#include "levels/volume2/swipe_tracker.h"

#include <cmath>

#include "engine/input.h"

namespace levels {

void SwipeTracker::reset() {
  pressed_ = false;
  f = 0;
  t = 0;
}

void SwipeTracker::update(float dt) {
  if (!engine::Input::get().anyFingerDown()) {
    reset();
    return;
  }
  if (pressed_) t += dt;
  pressed_ = true;
  auto step = finger_.move();
  if (!step) return;
  // A move of the finger in pixels, as world units on the play plane.
  float dx = engine::Input::screenToWorld(*step).x - engine::Input::screenToWorld({0, 0}).x;
  float dy = engine::Input::screenToWorld(*step).y - engine::Input::screenToWorld({0, 0}).y;
  if (std::fabs(dx) <= std::fabs(dy)) return;
  if (dx > 0 || sweep_ == Sweep::Signed) f += dx;
}

}  // namespace levels
