/*
 * Turns a press and release on a decoy into a failure of the LogicLv68 level, which it finds
 * through the static instance. The call is queued on the level, whose own decided check still
 * applies when it fires.
 */
#include "levels/volume1/logic_lv68_btn.h"

#include "engine/object.h"
#include "levels/volume1/logic_lv68.h"

namespace levels {

void LogicLv68Btn::OnPointerDown(const engine::PointerEvent&) {
  if (LogicLv68::instance) LogicLv68::instance->click = true;
  thisClick = true;
}

void LogicLv68Btn::OnPointerUp(const engine::PointerEvent&) {
  LogicLv68* level = LogicLv68::instance;
  if (!level || (level->click && !thisClick)) return;
  thisClick = false;
  if (auto* image = gameObject()->getComponent<engine::Image>()) image->color = {1, 1, 1, 1};
  // Decoy 1 runs f2, which lights b2img; the other runs f1 and lights b1img.
  level->Invoke(isb1 ? &LogicLv68::f2 : &LogicLv68::f1, 0.5f);
}

void LogicLv68Btn::describe(engine::ClassBuilder<LogicLv68Btn>& c) { c.field("isb1", &LogicLv68Btn::isb1); }
NOGGLE_COMPONENT(LogicLv68Btn)

}  // namespace levels
