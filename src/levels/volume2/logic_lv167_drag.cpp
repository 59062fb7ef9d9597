/*
 * Turns a drag of one mole into calls on the shared level logic: the first move calls t and hides
 * the stones, and the drag then ends in arrive, which calls over, or in backHome, which calls s.
 */
#include "levels/volume2/logic_lv167_drag.h"

#include "framework/outcome.h"

namespace levels {

void LogicLv167Drag::dragTo(const engine::PointerEvent& e) {
  if (!reacts()) return;
  // b makes the freeze run once per drag, however many moves follow.
  if (!b) {
    lv167->t();
    lv167->showStones(false);
  }
  b = true;
  LevelDrag::dragTo(e);
}

void LogicLv167Drag::release() {
  if (!reacts() || !b) return;
  b = false;
  LevelDrag::release();
}

void LogicLv167Drag::arrive() {
  lowerShield();
  lv167->over();
  arrivalEffects();
}

void LogicLv167Drag::backHome() {
  lv167->s();
  lv167->showStones(true);
}

void LogicLv167Drag::ToWin() { framework::outcome::reportWin(); }

void LogicLv167Drag::describe(engine::ClassBuilder<LogicLv167Drag>& c) {
  describeLevelDrag(c);
  c.field("index", &LogicLv167Drag::index)
      .field("lv167", &LogicLv167Drag::lv167).required()
      .method("ToWin", &LogicLv167Drag::ToWin);
}
NOGGLE_COMPONENT(LogicLv167Drag)

}  // namespace levels
