#include "levels/volume1/logic_lv35.h"

#include "framework/drag_move.h"

namespace levels {

void LogicLv35::Start() {
  engine::Ref<LogicLv35> self(this);
  dropListener_ = framework::DragMove::EndDrogToDo.add([self] {
    if (self) self->lightFire();
  });
}

void LogicLv35::OnDisable() {
  if (dropListener_) framework::DragMove::EndDrogToDo.remove(dropListener_);
  dropListener_ = 0;
}

void LogicLv35::lightFire() {
  if (text) text->setActive(false);
  if (fire) fire->setActive(true);
}

void LogicLv35::describe(engine::ClassBuilder<LogicLv35>& c) {
  c.field("text", &LogicLv35::text).field("fire", &LogicLv35::fire);
}
NOGGLE_COMPONENT(LogicLv35)

}  // namespace levels
