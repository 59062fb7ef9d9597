/*
 * Fills a slot when its piece arrives: the slot's picture appears, the piece is marked as moved,
 * and a piece with isMoveToEndWin starts the delayed success. The self-check reports a piece
 * without slots or with isNeedMoveToEnd off.
 */
#include "levels/volume2/logic_lv181_drag.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv181DragWinDelay = 1.5f;  // lets the finished picture be seen
}  // namespace

void LogicLv181Drag::arrive() {
  lowerShield();
  showLandedSlot();
  markMovedToEnd();
  if (isMoveToEndWin) framework::outcome::succeed(*this, isNeedTru ? tru.get() : nullptr, kLv181DragWinDelay);
  // Hidden last, once the slot's picture already stands in its place.
  gameObject()->setActive(false);
}

void LogicLv181Drag::ToWin() { framework::outcome::reportWin(); }

void LogicLv181Drag::describe(engine::ClassBuilder<LogicLv181Drag>& c) {
  describeLevelDrag(c);
  c.method("ToWin", &LogicLv181Drag::ToWin).check([](const LogicLv181Drag& d, engine::SelfCheck& out) {
    if (d.endPs.empty()) out.report("endPs", "needs the slot (or slots) whose picture a landing shows");
    if (!d.isNeedMoveToEnd) out.report("isNeedMoveToEnd", "must be on: the slot is filled when the piece arrives");
  });
}
NOGGLE_COMPONENT(LogicLv181Drag)

}  // namespace levels
