#include "levels/volume3/logic_lv252.h"

#include "engine/object.h"

namespace levels {

void LogicLv252::btn() {
  ++i;
  for (size_t k = 0; k < looks.size(); ++k)
    if (looks[k]) looks[k]->setActive(static_cast<int>(k) == i);
  if (i == kTapsToShow && g) g->setActive(true);
}

void LogicLv252::describe(engine::ClassBuilder<LogicLv252>& c) {
  c.field("g", &LogicLv252::g).required()
      .field("looks", &LogicLv252::looks)
      .method("btn", &LogicLv252::btn);
}
NOGGLE_COMPONENT(LogicLv252)

}  // namespace levels
