/*
 * Publishes the shared slot lists through a static instance and starts with three cleared flags.
 */
#include "levels/volume2/logic_lv138.h"

namespace levels {

void LogicLv138::Awake() {
  instance = engine::Ref<LogicLv138>(this);
  lv226b.assign(3, false);
}

void LogicLv138::describe(engine::ClassBuilder<LogicLv138>& c) {
  c.field("endPs", &LogicLv138::endPs).required()
      .field("endPsSave", &LogicLv138::endPsSave).required()
      .check([](const LogicLv138& l, engine::SelfCheck& out) {
        // Pieces use one index for both lists, so the sizes must agree for slots to be restored.
        if (l.endPs.size() != l.endPsSave.size())
          out.report("endPsSave", "must list the same slots as endPs, in the same order");
      });
}
NOGGLE_COMPONENT(LogicLv138)

}  // namespace levels
