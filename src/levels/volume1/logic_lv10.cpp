#include "levels/volume1/logic_lv10.h"

#include "engine/input.h"

namespace levels {

void LogicLv10::Start() {
  p1 = gameObject()->worldPosition();
  lastAcceleration_ = engine::Input::get().acceleration();
}

void LogicLv10::Update(float) {
  if (end) return;
  jiggle();
  p2 = gameObject()->worldPosition();
  distance += engine::Vec3::distance(p2, p1);
  p1 = p2;
  if (distance >= kPathToRelease) release();
}

// While the phone shakes, the object swings from one side of its resting place to the other each frame;
// when the shaking stops it settles back where it was.
void LogicLv10::jiggle() {
  engine::Vec3 now = engine::Input::get().acceleration();
  bool shaking = engine::Vec3::distance(now, lastAcceleration_) > kShakeChange;
  lastAcceleration_ = now;
  float target = shaking ? (jiggleOffset_ > 0 ? -kJiggle : kJiggle) : 0;
  if (target == jiggleOffset_) return;
  engine::Vec3 p = gameObject()->worldPosition();
  p.x += target - jiggleOffset_;
  gameObject()->setWorldPosition(p);
  jiggleOffset_ = target;
}

// The picture keeps its place on screen; it simply stops riding along with the object.
void LogicLv10::release() {
  end = true;
  if (!c) return;
  c->setEnabled(true);
  if (father) c->gameObject()->setParent(father.get(), true);
}

void LogicLv10::describe(engine::ClassBuilder<LogicLv10>& c) {
  c.field("c", &LogicLv10::c).required().field("father", &LogicLv10::father).required();
}
NOGGLE_COMPONENT(LogicLv10)

}  // namespace levels
