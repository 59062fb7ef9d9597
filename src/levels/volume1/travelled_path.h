#pragma once
// The path a moved object travels, added up frame by frame (not the distance from where it started), so
// moving it back and forth counts. Shaking the phone jiggles the object in place, which travels a path too.
// Shared by the levels where something falls out of an object once it has been moved about enough.
#include "engine/object.h"

namespace levels {

class TravelledPath {
 public:
  static constexpr float kShakeChange = 0.8f;  // change of acceleration between two frames that is a shake
  static constexpr float kJiggle = 0.15f;      // world units either side of where the shaken object rests

  void start(engine::GameObject* object);
  // Jiggles the object while the phone shakes, then adds this frame's travel; returns the path so far.
  float step(engine::GameObject* object);
  float distance() const { return distance_; }

 private:
  void jiggle(engine::GameObject* object);

  engine::Vec3 p1_;  // world position in the previous frame
  float distance_ = 0;
  engine::Vec3 lastAcceleration_;
  float jiggleOffset_ = 0;  // world x offset the phone's shake has put on the object
};

}  // namespace levels
