/*
 * Gives a drag its target only while two objects are near each other, and wins when a drag ends.
 * Update measures the distance and passes the result to setOpen, which sets pictures and target.
 * The win comes through a callback that Start adds to `EndDrogToDo` and OnDisable removes.
 */
#include "levels/volume2/logic_lv196.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv196Near = 1.5f;  // world units
}  // namespace

void LogicLv196::Start() {
  joined_ = framework::DragMoveBase::EndDrogToDo.add([self = engine::Ref<LogicLv196>(this)] {
    if (self) self->endmove();
  });
}

void LogicLv196::OnDisable() {
  // The list belongs to the class, not to one drag, so the entry is taken out by its handle; 0
  // stands for none.
  if (joined_) framework::DragMoveBase::EndDrogToDo.remove(joined_);
  joined_ = 0;
}

void LogicLv196::Update(float) {
  if (end || !hb || !m) return;
  setOpen(flatDistance(hb->worldPosition(), m->worldPosition()) < kLv196Near);
}

void LogicLv196::setOpen(bool near) {
  // The change of state is heard once; the target and pictures are set every frame as the rule says.
  if (decided_ && near != open && near) {
    if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("flip");
  }
  decided_ = true;
  open = near;
  show(p1, !near);
  show(p2, near);
  if (!dm) return;
  dm->isNeedMoveToEnd = near;
  // Apart, an empty reference takes the target away, in step with `isNeedMoveToEnd`.
  dm->endP = near ? m : engine::Ref<engine::GameObject>();
}

void LogicLv196::endmove() {
  if (end) return;
  // Later drag ends are ignored, and Update stops changing the pictures and the target.
  end = true;
  show(xlh, false);
  outcome::succeed(*this, t.get());
}

void LogicLv196::ToWin() { outcome::reportWin(); }

void LogicLv196::describe(engine::ClassBuilder<LogicLv196>& c) {
  c.field("hb", &LogicLv196::hb).required()
      .field("m", &LogicLv196::m).required()
      .field("dm", &LogicLv196::dm).required()
      .field("xlh", &LogicLv196::xlh)
      .field("p1", &LogicLv196::p1)
      .field("p2", &LogicLv196::p2)
      .field("t", &LogicLv196::t).required()
      .method("endmove", &LogicLv196::endmove)
      .method("ToWin", &LogicLv196::ToWin);
}
NOGGLE_COMPONENT(LogicLv196)

}  // namespace levels
