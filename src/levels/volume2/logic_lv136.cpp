#include "levels/volume2/logic_lv136.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kRunSeconds = 5;
}  // namespace

void LogicLv136::Start() {
  if (jc && jcEndp)
    engine::tween::moveLocal(jc.get(), jcEndp->localPosition(), kRunSeconds).ease(engine::Ease::Linear);
  if (!xt || !xtEndp) return;
  engine::Ref<LogicLv136> me(this);
  engine::tween::moveLocal(xt.get(), xtEndp->localPosition(), kRunSeconds)
      .ease(engine::Ease::Linear)
      .onComplete([me] {
        if (me) me->arrived();
      });
}

void LogicLv136::TieQiao() {
  if (!dong || dong->activeSelf()) return;
  dong->setActive(true);
  if (!dm) return;
  dm->isNeedMoveToEnd = true;
  dm->endP = caoEndp;
}

void LogicLv136::onDrop() {
  if (dm) dm->setEnabled(false);
  done = true;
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
      .method("TieQiao", &LogicLv136::TieQiao)
      .method("ToWin", &LogicLv136::ToWin)
      .method("ToLose", &LogicLv136::ToLose);
}
NOGGLE_COMPONENT(LogicLv136)

}  // namespace levels
