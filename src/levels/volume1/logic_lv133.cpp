/*
 * Checks in each frame whether a and b have met, then swaps the scene pictures and wins once. The
 * static LogicLv133Drag::isDrag opens the check during a rope drag, and winOnTouch opens it at
 * other times.
 */
#include "levels/volume1/logic_lv133.h"

#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/volume1/logic_lv133_drag.h"

namespace levels {

namespace {
constexpr float kLv133Near = 80;  // local units
}  // namespace

void LogicLv133::Update(float) {
  if (end || !(LogicLv133Drag::isDrag || winOnTouch) || !a || !b) return;
  // The limit itself is still too far: an offset of (48, 64) measures exactly 80 and does not win.
  if (engine::Vec3::distance(a->localPosition(), b->localPosition()) >= kLv133Near) return;
  end = true;
  if (g1) g1->setActive(false);
  if (g2) g2->setActive(true);
  framework::outcome::succeed(*this, nullptr);
}

void LogicLv133::ToWin() { framework::outcome::reportWin(); }

void LogicLv133::describe(engine::ClassBuilder<LogicLv133>& c) {
  c.field("a", &LogicLv133::a).required()
      .field("b", &LogicLv133::b).required()
      .field("g1", &LogicLv133::g1).required()
      .field("g2", &LogicLv133::g2).required()
      .field("end", &LogicLv133::end)
      .field("winOnTouch", &LogicLv133::winOnTouch)
      .method("ToWin", &LogicLv133::ToWin);
}
NOGGLE_COMPONENT(LogicLv133)

}  // namespace levels
