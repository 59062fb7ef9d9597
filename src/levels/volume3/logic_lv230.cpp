/*
 * Holding and letting go switch the drag's box off and on, and the level is decided by which comes
 * first: `c` passing `cbad` during a hold, or the drag touching the edge of its box. Update finds
 * the first and an event of DragMoveBase reports the second. `decided_` lets only one of them
 * count.
 */
#include "levels/volume3/logic_lv230.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv230::OnEnable() {
  // The event belongs to the class and not to `dm`, so the handle is kept for OnDisable to take
  // this listener off again.
  joined_ = framework::DragMoveBase::TouchMaxOrMinToDo.add([self = engine::Ref<LogicLv230>(this)] {
    if (self) self->lose();
  });
}

void LogicLv230::OnDisable() {
  framework::DragMoveBase::TouchMaxOrMinToDo.remove(joined_);
  joined_ = 0;
}

// A hold lifts the box and opens the way to a win; u() undoes both. After the level is decided,
// `held` is no longer shown.
void LogicLv230::d() {
  isDone = true;
  if (dm) dm->isNeedMaxMin = false;
  if (held && !decided_) held->setActive(true);
}

void LogicLv230::u() {
  isDone = false;
  if (dm) dm->isNeedMaxMin = true;
  if (held) held->setActive(false);
}

void LogicLv230::Update(float) {
  if (decided_ || !isDone || !c || !cbad) return;
  // Passing means being strictly further left; level with `cbad` is not enough.
  if (c->localPosition().x >= cbad->localPosition().x) return;
  decided_ = true;
  stopDrag();
  outcome::succeed(*this, t.get());
}

// The drag ran into the edge of its box: the piece to be passed has noticed and is off.
void LogicLv230::lose() {
  if (decided_) return;
  decided_ = true;
  if (cbad) engine::tween::moveLocalX(cbad.get(), kDashX, kDashSeconds);
  stopDrag();
  outcome::failAndRestart(*this, f.get(), kLoseDelay);
}

void LogicLv230::stopDrag() {
  if (dm) dm->setEnabled(false);
}

void LogicLv230::ToWin() { outcome::reportWin(); }
void LogicLv230::ToLose() { outcome::reloadLevel(); }

void LogicLv230::describe(engine::ClassBuilder<LogicLv230>& c) {
  c.field("dm", &LogicLv230::dm).required()
      .field("c", &LogicLv230::c).required()
      .field("cbad", &LogicLv230::cbad).required()
      .field("t", &LogicLv230::t)
      .field("f", &LogicLv230::f)
      .field("held", &LogicLv230::held)
      .method("d", &LogicLv230::d)
      .method("u", &LogicLv230::u)
      .method("ToWin", &LogicLv230::ToWin)
      .method("ToLose", &LogicLv230::ToLose)
      .check([](const LogicLv230& l, engine::SelfCheck& out) {
        // Without the box on from the start, the edge would not be in force until the first
        // release.
        if (l.dm && !l.dm->isNeedMaxMin) out.report("dm", "the piece needs its box (isNeedMaxMin) for the hold to lift");
      });
}
NOGGLE_COMPONENT(LogicLv230)

}  // namespace levels
