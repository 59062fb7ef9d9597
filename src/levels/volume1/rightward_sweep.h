#pragma once
// A finger swept to the right pushes a hand (or a cloud) along and sinks a lamp (or the moon) a twentieth
// of the way: the shared reading of the levels where a wave of the hand dims a light.
#include "engine/math.h"
#include "levels/volume1/finger_track.h"

namespace engine {
class GameObject;
}

namespace levels {

class RightwardSweep {
 public:
  // Call once a frame: how far the one finger down moved this frame, in pixels ((0, 0) when it did not move,
  // or when not exactly one finger is down).
  engine::Vec2 read();
  // The pixels of a move that went right, when it went mostly sideways; else 0.
  static float rightward(engine::Vec2 move);
  // Moves `hand` right by dx pixels at `unitsPerPixel` world units each and sinks `lamp` a twentieth of that.
  static void push(engine::GameObject* hand, engine::GameObject* lamp, float dx, float unitsPerPixel);

 private:
  FingerTrack finger_;
};

}  // namespace levels
