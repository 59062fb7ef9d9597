#include "levels/volume1/travelled_path.h"

#include "engine/input.h"

namespace levels {

void TravelledPath::start(engine::GameObject* object) {
  p1_ = object->worldPosition();
  lastAcceleration_ = engine::Input::get().acceleration();
}

float TravelledPath::step(engine::GameObject* object) {
  jiggle(object);
  engine::Vec3 p2 = object->worldPosition();
  distance_ += engine::Vec3::distance(p2, p1_);
  p1_ = p2;
  return distance_;
}

// While the phone shakes, the object swings from one side of its resting place to the other each frame;
// when the shaking stops it settles back where it was.
void TravelledPath::jiggle(engine::GameObject* object) {
  engine::Vec3 now = engine::Input::get().acceleration();
  bool shaking = engine::Vec3::distance(now, lastAcceleration_) > kShakeChange;
  lastAcceleration_ = now;
  float target = shaking ? (jiggleOffset_ > 0 ? -kJiggle : kJiggle) : 0;
  if (target == jiggleOffset_) return;
  engine::Vec3 p = object->worldPosition();
  p.x += target - jiggleOffset_;
  object->setWorldPosition(p);
  jiggleOffset_ = target;
}

}  // namespace levels
