/*
 * Counts drops: the first hands the waiting piece its goal, the second wins.
 */
#include "levels/volume1/logic_lv84.h"

#include "framework/outcome.h"

namespace levels {

void LogicLv84::onDrop() {
  // The count goes up before nextPiece is tested, so a level without a waiting piece still counts
  // its first drop.
  if (++i == 1 && nextPiece) {
    nextPiece->endP = nextGoal;
    nextPiece->isNeedMoveToEnd = true;
  }
  if (i == 2) framework::outcome::succeed(*this, t.get());
}

void LogicLv84::ToWin() { framework::outcome::reportWin(); }

void LogicLv84::describe(engine::ClassBuilder<LogicLv84>& c) {
  c.field("t", &LogicLv84::t)
      .field("nextPiece", &LogicLv84::nextPiece)
      .field("nextGoal", &LogicLv84::nextGoal)
      .check([](const LogicLv84& l, engine::SelfCheck& out) {
        // Without this goal the first drop would give nextPiece an empty endP.
        if (l.nextPiece) out.needs("nextGoal", l.nextGoal, "nextPiece waits for it");
      })
      .method("ToWin", &LogicLv84::ToWin);
}
NOGGLE_COMPONENT(LogicLv84)

}  // namespace levels
