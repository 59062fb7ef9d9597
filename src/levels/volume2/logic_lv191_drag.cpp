/*
 * Judges a piece when it has reached its slot: `count`, shared by all pieces, says whose turn it
 * is. A match moves the turn on and hides the piece, and anything else restarts the level. Awake
 * sets the count back to 0.
 */
#include "levels/volume2/logic_lv191_drag.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv191Drag::arrive() {
  lowerShield();
  // With `count` at 1, piece 1 is accepted and raises it to 2; piece 2 arriving instead would
  // fail.
  if (index == count) {
    ++count;
    showLandedSlot();
    // Tests the piece's own `index`, as `count` has already moved past it.
    if (index == kLast) outcome::succeed(*this, t.get());
    else outcome::playRight();
    gameObject()->setActive(false);
  } else {
    outcome::failAndRestart(*this, f.get());
  }
  arrivalEffects();
}

void LogicLv191Drag::ToWin() { outcome::reportWin(); }
void LogicLv191Drag::ToLose() { outcome::reloadLevel(); }

void LogicLv191Drag::describe(engine::ClassBuilder<LogicLv191Drag>& c) {
  describeLevelDrag(c);
  c.field("index", &LogicLv191Drag::index)
      .field("t", &LogicLv191Drag::t)
      .field("f", &LogicLv191Drag::f).required()
      .method("ToWin", &LogicLv191Drag::ToWin)
      .method("ToLose", &LogicLv191Drag::ToLose)
      .check([](const LogicLv191Drag& d, engine::SelfCheck& out) {
        if (d.index < 0 || d.index > kLast) out.report("index", "must be 0, 1 or 2: the piece's turn");
        if (!d.isNeedMoveToEnd) out.report("isNeedMoveToEnd", "must be on: a piece is judged when it arrives");
      });
}
NOGGLE_COMPONENT(LogicLv191Drag)

}  // namespace levels
