#include "levels/volume1/logic_lv15.h"

#include "framework/drag_move.h"

namespace levels {

void LogicLv15::OnEnable() {
  engine::Ref<LogicLv15> me(this);
  dropListener_ = framework::DragMove::EndDrogToDo.add([me] {
    if (me) me->swapPictures();
  });
}

void LogicLv15::OnDisable() {
  framework::DragMove::EndDrogToDo.remove(dropListener_);
  dropListener_ = 0;
}

void LogicLv15::swapPictures() {
  if (gt) gt->setActive(false);
  if (shit) shit->setActive(true);
}

void LogicLv15::describe(engine::ClassBuilder<LogicLv15>& c) {
  c.field("gt", &LogicLv15::gt).field("shit", &LogicLv15::shit);
}
NOGGLE_COMPONENT(LogicLv15)

}  // namespace levels
