/*
 * Plays one of two endings when the button is pressed, depending on whether the drag was finished
 * first. onDrop only records the drop in `moved`; btn reads it and starts the tweens, whose
 * completion leads to delivered (success) or refused (failure and restart). `sent_` lets a single
 * press through, so just one ending is played.
 */
#include "levels/volume2/logic_lv188.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kDeliverSeconds = 1.7f, kRefuseSeconds = 2.0f;
constexpr float kFarAwayScale = 0.3f;  // how small the letter and its carrier look when they arrive
}  // namespace

void LogicLv188::onDrop() {
  moved = true;
  // With the drag off, the dropped object stays where btn expects to pick it up.
  if (dm) dm->setEnabled(false);
  outcome::playRight();
}

void LogicLv188::btn() {
  // The press is used up only when there is something to send: a call without `tz2` leaves `sent_`
  // untouched.
  if (sent_ || !tz2) return;
  sent_ = true;
  show(hlb, true);
  show(tz1, false);
  show(tz2, true);
  outcome::showShield();
  engine::Ref<LogicLv188> me(this);
  if (moved && tz2endp) {
    // As a child of `tz2` the dropped object follows its move and its shrinking without tweens of
    // its own.
    if (dm) dm->gameObject()->setParent(tz2.get(), true);
    engine::Vec3 far{kFarAwayScale, kFarAwayScale, 1};
    engine::tween::scaleTo(tz2.get(), far, kDeliverSeconds);
    if (hlb) {  // the carrier flies the letter there
      engine::tween::moveWorld(hlb.get(), tz2endp->worldPosition(), kDeliverSeconds);
      engine::tween::scaleTo(hlb.get(), far, kDeliverSeconds);
    }
    // All tweens of this branch share 1.7 seconds, so letter and carrier shrink and arrive
    // together, and one callback on `tz2` is enough for both.
    engine::tween::moveWorld(tz2.get(), tz2endp->worldPosition(), kDeliverSeconds).onComplete([me] {
      if (me) me->delivered();
    });
    return;
  }
  if (!hlb) return;
  // Here `hlb` stays put and serves as the destination; its position is read once, at the press.
  engine::tween::moveWorld(tz2.get(), hlb->worldPosition(), kRefuseSeconds).onComplete([me] {
    if (me) me->refused();
  });
}

void LogicLv188::delivered() {
  show(tz2, false);
  show(hlb, false);
  show(jz1, false);
  show(jzendp, true);
  outcome::succeed(*this, t.get());
}

// The carrier will not take a letter without a stamp.
void LogicLv188::refused() {
  // The shake comes on arrival, not at the press, so the refusal is seen where the letter ends up.
  outcome::shakeNo(hlb.get());
  outcome::failAndRestart(*this, f.get());
}

void LogicLv188::ToWin() { outcome::reportWin(); }
void LogicLv188::ToLose() { outcome::reloadLevel(); }

void LogicLv188::describe(engine::ClassBuilder<LogicLv188>& c) {
  c.field("dm", &LogicLv188::dm).required()
      .field("jz1", &LogicLv188::jz1).required()
      .field("jzendp", &LogicLv188::jzendp).required()
      .field("tz1", &LogicLv188::tz1).required()
      .field("tz2", &LogicLv188::tz2).required()
      .field("tz2endp", &LogicLv188::tz2endp).required()
      .field("hlb", &LogicLv188::hlb).required()
      .field("f", &LogicLv188::f).required()
      .field("t", &LogicLv188::t)
      .method("btn", &LogicLv188::btn)
      .method("ToWin", &LogicLv188::ToWin)
      .method("ToLose", &LogicLv188::ToLose);
}
NOGGLE_COMPONENT(LogicLv188)

}  // namespace levels
