/*
 * Swaps one object for another on a press; the swap is one-way, so pressing again changes nothing
 * more.
 */
#include "levels/volume3/logic_lv277.h"

#include "engine/object.h"

namespace levels {

void LogicLv277::btn() {
  if (g1) g1->setActive(false);
  if (g2) g2->setActive(true);
}

void LogicLv277::describe(engine::ClassBuilder<LogicLv277>& c) {
  c.field("g1", &LogicLv277::g1).required()
      .field("g2", &LogicLv277::g2).required()
      .method("btn", &LogicLv277::btn);
}
NOGGLE_COMPONENT(LogicLv277)

}  // namespace levels
