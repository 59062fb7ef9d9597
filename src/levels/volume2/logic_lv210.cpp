/*
 * Latches each press in b1 or b2 and shows b3 when the second of the two arrives. Each handler
 * tests the other button's flag, so the order does not matter, and neither handler clears a flag
 * again.
 */
#include "levels/volume2/logic_lv210.h"

#include "engine/object.h"
#include "levels/scene_helpers.h"

namespace levels {

void LogicLv210::btn1() {
  if (b2) show(b3, true);
  b1 = true;
  show(j1, false);
  show(b11, false);
  show(b12, true);
}

void LogicLv210::btn2() {
  if (b1) show(b3, true);
  b2 = true;
  show(j2, false);
  show(b21, false);
  show(b22, true);
}

void LogicLv210::describe(engine::ClassBuilder<LogicLv210>& c) {
  c.field("b11", &LogicLv210::b11)
      .field("b12", &LogicLv210::b12)
      .field("b21", &LogicLv210::b21)
      .field("b22", &LogicLv210::b22)
      .field("j1", &LogicLv210::j1)
      .field("j2", &LogicLv210::j2)
      .field("b3", &LogicLv210::b3)
      .required()
      .method("btn1", &LogicLv210::btn1)
      .method("btn2", &LogicLv210::btn2);
}
NOGGLE_COMPONENT(LogicLv210)

}  // namespace levels
