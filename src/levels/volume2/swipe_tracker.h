#pragma once
// Follows one press of the only finger down: how long it has been down and how far it has swept sideways, in
// world units. Only moves that go more sideways than up or down count.
#include "engine/math.h"
#include "levels/volume1/finger_track.h"

namespace levels {

class SwipeTracker {
 public:
  // RightOnly adds rightward sweeps and ignores leftward ones; Signed adds right and subtracts left.
  enum class Sweep { RightOnly, Signed };
  explicit SwipeTracker(Sweep sweep) : sweep_(sweep) {}

  // Reads the finger for this frame; a lifted finger starts the next press afresh.
  void update(float dt);
  float travel() const { return f; }        // world units, right positive
  float pressSeconds() const { return t; }  // since the press began

 private:
  void reset();
  Sweep sweep_;
  FingerTrack finger_;
  bool pressed_ = false;
  float f = 0;
  float t = 0;
};

}  // namespace levels
