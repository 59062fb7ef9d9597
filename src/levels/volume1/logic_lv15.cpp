/*
 * A drop hides gt and shows shit, each only if set; a repeated drop changes nothing more.
 */
#include "levels/volume1/logic_lv15.h"

namespace levels {

void LogicLv15::onDrop() {
  if (gt) gt->setActive(false);
  if (shit) shit->setActive(true);
}

void LogicLv15::describe(engine::ClassBuilder<LogicLv15>& c) {
  c.field("gt", &LogicLv15::gt).required().field("shit", &LogicLv15::shit).required();
}
NOGGLE_COMPONENT(LogicLv15)

}  // namespace levels
