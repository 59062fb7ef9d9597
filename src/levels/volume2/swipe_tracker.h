#pragma once
// Follows one press of the first finger: how long it has been down and how far it has swept sideways, in
// world units. Only frames whose move is more sideways than up or down count.
#include "engine/math.h"

namespace levels {

class SwipeTracker {
 public:
  // RightOnly adds rightward sweeps and ignores leftward ones; Signed adds right and subtracts left.
  enum class Sweep { RightOnly, Signed };
  explicit SwipeTracker(Sweep sweep) : sweep_(sweep) {}

  // Reads the finger for this frame; a lifted finger starts the next press afresh.
  void update(float dt);
  float travel() const { return f; }         // world units, right positive
  float pressSeconds() const { return t; }   // since the press began
  bool pressed() const { return tracking_; }

 private:
  void reset();
  Sweep sweep_;
  bool tracking_ = false;  // oldPosition holds the finger of the previous frame
  engine::Vec3 oldPosition;
  float f = 0;
  float t = 0;
};

}  // namespace levels
