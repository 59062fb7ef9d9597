/*
 * Start sends both runners off with tweens of equal length, and the end of the second one's run
 * judges the level by reading done. That flag is set in covered, which is reached from a drop or
 * from the end of the glide that CaoBtn starts. TieQiao has to come before a tap can count, since
 * it makes the hole active.
 */
#include "levels/volume2/logic_lv136.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kCoverSeconds = 0.5f;
}  // namespace

void LogicLv136::Start() {
  // This tween has no completion callback: the runner jc is for show and has no part in the
  // verdict.
  if (jc && jcEndp)
    engine::tween::moveLocal(jc.get(), jcEndp->localPosition(), runSeconds).ease(engine::Ease::Linear);
  if (!xt || !xtEndp) return;
  engine::Ref<LogicLv136> me(this);
  engine::tween::moveLocal(xt.get(), xtEndp->localPosition(), runSeconds)
      .ease(engine::Ease::Linear)
      .onComplete([me] {
        if (me) me->arrived();
      });
}

void LogicLv136::TieQiao() {
  // An active hole means the digging was done already, so a repeated call changes nothing.
  if (!dong || dong->activeSelf()) return;
  dong->setActive(true);
  if (!dm) return;
  dm->isNeedMoveToEnd = true;
  dm->endP = caoEndp;
}

void LogicLv136::onDrop() { covered(); }

void LogicLv136::covered() {
  if (dm) dm->setEnabled(false);
  done = true;
}

// A tap on the cover lays it over the hole, once there is a hole to cover.
void LogicLv136::CaoBtn() {
  if (done || !dm || !caoEndp || !dong) return;
  if (!dong->activeSelf()) {
    outcome::wrongFeedback(nullptr);  // leaves on the path hide nothing
    return;
  }
  // Dragging stops before the glide, but done turns true only when the glide ends 0.5 s later.
  // With runSeconds 5, a tap at 4.6 s covers the hole at 5.1 s, too late for the check in arrived.
  dm->setEnabled(false);
  engine::Ref<LogicLv136> me(this);
  engine::tween::moveWorld(dm->gameObject(), caoEndp->worldPosition(), kCoverSeconds).onComplete([me] {
    if (me) me->covered();
  });
}

void LogicLv136::arrived() {
  if (done) {
    if (xt) xt->setActive(false);
    outcome::succeed(*this, t.get());
    return;
  }
  outcome::failAndRestart(*this, f.get());
}

void LogicLv136::ToWin() { outcome::reportWin(); }
void LogicLv136::ToLose() { outcome::reloadLevel(); }

void LogicLv136::describe(engine::ClassBuilder<LogicLv136>& c) {
  c.field("dm", &LogicLv136::dm).required()
      .field("caoEndp", &LogicLv136::caoEndp).required()
      .field("dong", &LogicLv136::dong).required()
      .field("jc", &LogicLv136::jc).required()
      .field("xt", &LogicLv136::xt).required()
      .field("jcEndp", &LogicLv136::jcEndp).required()
      .field("xtEndp", &LogicLv136::xtEndp).required()
      .field("t", &LogicLv136::t).required()
      .field("f", &LogicLv136::f).required()
      .field("runSeconds", &LogicLv136::runSeconds)
      .method("TieQiao", &LogicLv136::TieQiao)
      .method("CaoBtn", &LogicLv136::CaoBtn)
      .method("ToWin", &LogicLv136::ToWin)
      .method("ToLose", &LogicLv136::ToLose);
}
NOGGLE_COMPONENT(LogicLv136)

}  // namespace levels
