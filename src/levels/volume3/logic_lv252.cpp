#include "levels/volume3/logic_lv252.h"

#include "engine/object.h"

namespace levels {

void LogicLv252::btn() {
  if (++i == kTapsToShow && g) g->setActive(true);
}

void LogicLv252::describe(engine::ClassBuilder<LogicLv252>& c) {
  c.field("g", &LogicLv252::g).required()
      .method("btn", &LogicLv252::btn);
}
NOGGLE_COMPONENT(LogicLv252)

}  // namespace levels
