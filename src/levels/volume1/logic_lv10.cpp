#include "levels/volume1/logic_lv10.h"

namespace levels {

void LogicLv10::Start() { path_.start(gameObject()); }

void LogicLv10::Update(float) {
  if (end) return;
  if (path_.step(gameObject()) >= kPathToRelease) release();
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
