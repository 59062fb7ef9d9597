/*
 * Wins the level when a drag ends on its target: endMove hangs on DragMoveBase's shared list from
 * Start until OnDisable, and swaps the pictures before it asks for the win.
 */
#include "levels/volume2/logic_lv147.h"

#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv147WinAfter = 2;
}  // namespace

void LogicLv147::Start() {
  // The list is static and can outlast this component, so the callback holds a Ref and tests it
  // before use.
  joined_ = framework::DragMoveBase::EndDrogToDo.add([self = engine::Ref<LogicLv147>(this)] {
    if (self) self->endMove();
  });
}

void LogicLv147::OnDisable() {
  // 0 in joined_ means not registered, so a repeated OnDisable removes nothing.
  if (joined_) framework::DragMoveBase::EndDrogToDo.remove(joined_);
  joined_ = 0;
}

void LogicLv147::btn() {
  if (phone) phone->setActive(true);
}

void LogicLv147::endMove() {
  if (phone) phone->setActive(false);
  if (p1) p1->setActive(false);
  if (p2) p2->setActive(true);
  outcome::succeed(*this, t.get(), kLv147WinAfter);
}

void LogicLv147::ToWin() { outcome::reportWin(); }

void LogicLv147::describe(engine::ClassBuilder<LogicLv147>& c) {
  c.field("phone", &LogicLv147::phone).required()
      .field("p1", &LogicLv147::p1)
      .field("p2", &LogicLv147::p2).required()
      .field("t", &LogicLv147::t).required()
      .method("btn", &LogicLv147::btn)
      .method("endMove", &LogicLv147::endMove)
      .method("ToWin", &LogicLv147::ToWin);
}
NOGGLE_COMPONENT(LogicLv147)

}  // namespace levels
