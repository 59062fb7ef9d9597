#pragma once
// Follows the one finger of the raw touches, as the swiping levels read it: where it went down, then each
// move it makes from where it was the frame it last moved.
#include <optional>

#include "engine/math.h"

namespace levels {

class FingerTrack {
 public:
  // This frame's move of the only finger down, in screen pixels; nothing when it did not move, or when no
  // finger or several are down.
  std::optional<engine::Vec2> move();

 private:
  engine::Vec2 oldPosition;
};

}  // namespace levels
