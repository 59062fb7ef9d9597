#include "levels/volume3/logic_lv263.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv263::btn() {
  if (!b) {
    b = true;
    Invoke(&LogicLv263::closeWindow, kDoubleTapSeconds);
    return;
  }
  if (!tree || !tree->activeSelf()) return;
  tree->setActive(false);
  if (!wood) return;
  if (woodLp) wood->gameObject()->setLocalPosition(woodLp->localPosition());
  wood->gameObject()->setActive(true);
  // The load finds its way onto the log only once there is a log: before that a drop where the log will lie
  // would land on nothing the player can see.
  if (lb && !lb->endP) lb->endP = engine::Ref<engine::GameObject>(wood->gameObject());
}

void LogicLv263::onDrop() {
  ++ii;
  if (ii == 1) {
    if (lb) lb->setEnabled(false);
    if (wood) wood->endP = woodEndp;
    if (lb && wood) lb->gameObject()->setParent(wood->gameObject(), true);
    // From now on a press on the load picks up the log it is tied to.
    if (lb)
      if (auto* img = lb->gameObject()->getComponent<engine::Image>()) img->raycastTarget = false;
    if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
    return;
  }
  if (!sailing_) sail();
}

void LogicLv263::sail() {
  sailing_ = true;
  if (wood) wood->setEnabled(false);
  if (wood && h) wood->gameObject()->setParent(h.get(), true);
  if (!h) return;
  StartCoroutine(rock());
  engine::Ref<LogicLv263> me(this);
  engine::tween::moveLocalX(h.get(), kSailToX, kSailSeconds).ease(engine::Ease::Linear).onComplete([me] {
    if (!me) return;
    me->sailing_ = false;  // stops the rocking
    outcome::succeed(*me, me->t.get());
  });
}

engine::Task LogicLv263::rock() {
  constexpr int kMaxSteps = 999;
  for (int k = 0; k < kMaxSteps && sailing_; ++k) {
    if (h1) h1->setActive(k % 2 == 1);
    if (h2) h2->setActive(k % 2 == 0);
    co_await engine::wait(kFrameSeconds);
  }
}

void LogicLv263::ToWin() { outcome::reportWin(); }

void LogicLv263::describe(engine::ClassBuilder<LogicLv263>& c) {
  c.field("tree", &LogicLv263::tree).required()
      .field("woodLp", &LogicLv263::woodLp)
      .field("wood", &LogicLv263::wood).required()
      .field("woodEndp", &LogicLv263::woodEndp).required()
      .field("lb", &LogicLv263::lb).required()
      .field("h", &LogicLv263::h).required()
      .field("h1", &LogicLv263::h1)
      .field("h2", &LogicLv263::h2)
      .field("t", &LogicLv263::t)
      .method("btn", &LogicLv263::btn)
      .method("ToWin", &LogicLv263::ToWin);
}
NOGGLE_COMPONENT(LogicLv263)

}  // namespace levels
