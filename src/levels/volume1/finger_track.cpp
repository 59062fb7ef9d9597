/*
 * Turns raw touches into steps: a touch that begins sets the reference point, and each move is
 * measured from it and then replaces it. From (100, 200) to (103, 198) the step is (3, -2).
 */
#include "levels/volume1/finger_track.h"

#include "engine/input.h"

namespace levels {

std::optional<engine::Vec2> FingerTrack::move() {
  auto& in = engine::Input::get();
  if (in.touchCount() != 1) return std::nullopt;
  engine::Touch finger = in.getTouch(0);
  if (finger.phase == engine::TouchPhase::Began) oldPosition = finger.position;
  if (finger.phase != engine::TouchPhase::Moved) return std::nullopt;
  engine::Vec2 step{finger.position.x - oldPosition.x, finger.position.y - oldPosition.y};
  oldPosition = finger.position;
  return step;
}

}  // namespace levels
