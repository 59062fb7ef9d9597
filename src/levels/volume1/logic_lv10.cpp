#include "levels/volume1/logic_lv10.h"

namespace levels {

void LogicLv10::Start() { p1 = gameObject()->worldPosition(); }

void LogicLv10::Update(float) {
  if (end) return;
  p2 = gameObject()->worldPosition();
  distance += engine::Vec3::distance(p2, p1);
  p1 = p2;
  if (distance >= kPathToRelease) release();
}

// The picture keeps its place on screen; it simply stops riding along with the object.
void LogicLv10::release() {
  end = true;
  if (!c) return;
  c->setEnabled(true);
  if (father) c->gameObject()->setParent(father.get(), true);
}

void LogicLv10::describe(engine::ClassBuilder<LogicLv10>& c) {
  c.field("c", &LogicLv10::c).field("father", &LogicLv10::father);
}
NOGGLE_COMPONENT(LogicLv10)

}  // namespace levels
