/*
 * Shows the outcome of a drop and wins on a button, through two handlers that share no flag.
 * endMove is called from the drag system's static list, joined in Start and left in OnDisable; btn
 * is called by the scene and sets its pictures whatever the drop did.
 */
#include "levels/volume2/logic_lv150.h"

#include "framework/drag_move_base.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv150::Start() {
  joined_ = framework::DragMoveBase::EndDrogToDo.add([self = engine::Ref<LogicLv150>(this)] {
    if (self) self->endMove();
  });
}

void LogicLv150::OnDisable() {
  if (joined_) framework::DragMoveBase::EndDrogToDo.remove(joined_);
  joined_ = 0;
}

// The drop changes the scene but solves nothing, and it sounds so.
void LogicLv150::endMove() {
  show(zl1, true);
  outcome::playWrong();
  // Only dm is switched off, though endMove answers to whichever drag reports on the shared list.
  if (dm) dm->setEnabled(false);
}

void LogicLv150::btn() {
  // No earlier drop is asked for, so all four pictures are set outright.
  show(p1, false);
  show(p2, true);
  show(zl1, false);
  show(zl2, true);
  outcome::succeed(*this, t.get());
}

void LogicLv150::ToWin() { outcome::reportWin(); }

void LogicLv150::describe(engine::ClassBuilder<LogicLv150>& c) {
  c.field("dm", &LogicLv150::dm).required()
      .field("p1", &LogicLv150::p1)
      .field("p2", &LogicLv150::p2).required()
      .field("zl1", &LogicLv150::zl1).required()
      .field("zl2", &LogicLv150::zl2)
      .field("t", &LogicLv150::t)
      .method("endMove", &LogicLv150::endMove)
      .method("btn", &LogicLv150::btn)
      .method("ToWin", &LogicLv150::ToWin);
}
NOGGLE_COMPONENT(LogicLv150)

}  // namespace levels
