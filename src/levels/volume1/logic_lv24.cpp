/*
 * Turns finger down and up into ct's held state for one point, and ignores a lift once ct->pass is
 * set, so letting go after the win brings no failure mark.
 */
#include "levels/volume1/logic_lv24.h"

#include "framework/outcome.h"

namespace levels {

void LogicLv24::OnPointerDown(const engine::PointerEvent&) {
  if (ct) ct->setHeld(point(), true);
}

void LogicLv24::OnPointerUp(const engine::PointerEvent&) {
  if (!ct || ct->pass) return;
  ct->setHeld(point(), false);
  if (!f) return;
  framework::outcome::wrongFeedback(f.get());
}

void LogicLv24::describe(engine::ClassBuilder<LogicLv24>& c) {
  c.field("ct", &LogicLv24::ct).required().field("is1", &LogicLv24::is1).field("f", &LogicLv24::f);
}
NOGGLE_COMPONENT(LogicLv24)

}  // namespace levels
