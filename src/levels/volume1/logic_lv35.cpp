/*
 * Answers a drop by switching two objects' active states, skipping either when unset; further
 * drops change nothing more.
 */
#include "levels/volume1/logic_lv35.h"

namespace levels {

void LogicLv35::onDrop() {
  if (text) text->setActive(false);
  if (fire) fire->setActive(true);
}

void LogicLv35::describe(engine::ClassBuilder<LogicLv35>& c) {
  c.field("text", &LogicLv35::text).required().field("fire", &LogicLv35::fire).required();
}
NOGGLE_COMPONENT(LogicLv35)

}  // namespace levels
