/*
 * Lets several pieces fill one set of slots through the static bs86, while each piece runs its own
 * drag. An accepted drop marks its slot and then either counts as arrived on the spot or glides to
 * the goal and settles. Update watches the shared marks and wins when all are set.
 */
#include "levels/volume1/logic_lv86_drag.h"

#include <algorithm>

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv86DragGlideSeconds = 0.5f;
constexpr size_t kLv86DragSlots = 3;
}  // namespace

void LogicLv86Drag::Start() {
  DragLogic::Start();
  // Static data outlives a reload, so the marks of the previous try have to be cleared here.
  bs86.assign(kLv86DragSlots, false);
}

void LogicLv86Drag::dragTo(const engine::PointerEvent& e) {
  follow(e);
  setHitTestable(false);
}

void LogicLv86Drag::accept(const Reach& reach) {
  // Marked before the glide begins, so that entryOpen already refuses the slot to another piece.
  if (reach.entry >= 0 && static_cast<size_t>(reach.entry) < bs86.size()) bs86[reach.entry] = true;
  if (ifDoNotMoveToEnd) {
    markMovedToEnd();
    if (isMoveToEndWin) framework::outcome::succeed(*this, nullptr);
  }
  if (!isNeedMoveToEnd) return;
  glideOntoGoal(kLv86DragGlideSeconds).onComplete([self = engine::Ref<LogicLv86Drag>(this)] {
    if (self) self->settle();
  });
}

// A settled piece stays in its slot for good.
void LogicLv86Drag::settle() {
  markMovedToEnd();
  if (isMoveToEndWin) framework::outcome::succeed(*this, nullptr);
  setEnabled(false);
}

void LogicLv86Drag::Update(float) {
  // The test for empty matters because all_of is true for an empty vector, which would win before
  // any slot exists.
  if (end || bs86.empty() || !std::all_of(bs86.begin(), bs86.end(), [](bool taken) { return taken; })) return;
  end = true;
  framework::outcome::succeed(*this, t.get());
}

void LogicLv86Drag::describe(engine::ClassBuilder<LogicLv86Drag>& c) {
  describeShared(c);
  c.field("t", &LogicLv86Drag::t).check([](const LogicLv86Drag& l, engine::SelfCheck& out) {
    // Slots are matched to endPs by index, and entryOpen treats an index beyond the three marks as
    // free.
    if (l.isNeedMoreEndP && l.endPs.size() != kLv86DragSlots) out.report("endPs", "needs one entry for each of the three slots");
  });
}
NOGGLE_COMPONENT(LogicLv86Drag)

}  // namespace levels
