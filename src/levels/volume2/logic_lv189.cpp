/*
 * Counts the choices made, arms a drag once two of three are taken, and ends the level on a drop
 * or on a third choice. Abtn marks a choice and judges the count at once, while the chosen object
 * is still gliding. At two, arm gives `dm` its target and, if `dmFrom` is set, walkIn brings it
 * into the scene. A drop and a tap both end in onDrop, and `decided_` keeps whichever outcome
 * comes first.
 */
#include "levels/volume2/logic_lv189.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float lv189ChooseSeconds = 0.5f;
constexpr float lv189WalkInSeconds = 0.5f;
constexpr const char* lv189ArriveSound = "doorbell";
constexpr const char* lv189SitSound = "click";

// Switches whichever of the three input paths the object has; components it lacks are skipped.
void lv189SetTouchable(engine::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* button = obj->getComponent<engine::Button>()) button->setEnabled(on);
  if (auto* trigger = obj->getComponent<engine::EventTrigger>()) trigger->setEnabled(on);
  if (auto* image = obj->getComponent<engine::Image>()) image->raycastTarget = on;
}
}  // namespace

void LogicLv189::Start() {
  if (!dm) return;
  // The drag stays off until arm gives it a target, so it cannot be dropped before two choices are
  // made.
  dm->setEnabled(false);
  if (dmFrom) dm->gameObject()->setActive(false);
}

// These three selectors treat every index other than 1 and 2 as 3, so the range has to be checked
// beforehand, as Abtn does.
bool& LogicLv189::chosen(int i) { return i == 1 ? b1 : i == 2 ? b2 : b3; }
engine::Ref<engine::GameObject>& LogicLv189::choice(int i) { return i == 1 ? a1 : i == 2 ? a2 : a3; }
engine::Ref<engine::GameObject>& LogicLv189::endOf(int i) { return i == 1 ? a1endp : i == 2 ? a2endp : a3endp; }

void LogicLv189::Abtn(int i) {
  if (decided_) return;
  if (i >= 1 && i <= 3 && !chosen(i)) choose(i);
  // Judged even when nothing new was chosen, so flags already set through the fields `b1` to `b3`
  // count too.
  judgeChoices();
}

void LogicLv189::choose(int i) {
  // The flag is set before the object is looked up, so the choice counts even if there is nothing
  // to move.
  chosen(i) = true;
  engine::GameObject* picked = choice(i).get();
  if (!picked) return;
  // A chosen object takes no more taps, neither during its glide nor afterwards.
  lv189SetTouchable(picked, false);
  if (!endOf(i)) return;
  engine::Ref<engine::GameObject> me(picked), under(p);
  engine::Ref<LogicLv189> level(this);
  engine::tween::moveWorld(picked, endOf(i)->worldPosition(), lv189ChooseSeconds).onComplete([me, under, level] {
    // The new parent is given only on arrival, so the glide itself runs under the old one.
    if (me && under) me->setParent(under.get(), true);
    if (level) level->sat();
  });
}

// A soft click as each one settles in its place, so a choice is heard as made; a chosen one that is still on its
// way when the level fails stays quiet under the refusal.
void LogicLv189::sat() {
  if (decided_ || !framework::ControlSound::instance) return;
  framework::ControlSound::instance->PlayEffect(lv189SitSound);
}

void LogicLv189::judgeChoices() {
  int count = int(b1) + int(b2) + int(b3);
  if (count == 3) {
    // Blocks a drop that might still come in, and also silences sat for pieces that are still
    // gliding.
    decided_ = true;
    if (dm) {
      dm->setEnabled(false);
      // Only a `dm` that is in the scene can be seen refusing.
      if (dm->gameObject()->activeSelf()) outcome::shakeNo(dm->gameObject());
    }
    outcome::failAndRestart(*this, f.get());
    return;
  }
  if (count != 2) return;
  // Exactly one flag is false here, and its end point becomes the target. With 1 and 3 chosen,
  // `b3` is true and `b2` false, so `a2endp` is taken.
  arm(!b3 ? a3endp : !b2 ? a2endp : a1endp);
}

void LogicLv189::arm(const engine::Ref<engine::GameObject>& target) {
  if (!dm) return;
  dm->endP = target;
  dm->setEnabled(true);
  if (dmFrom) walkIn();
}

// The dragged one comes in from outside and can be taken only once it stands where it will be sent back to.
void LogicLv189::walkIn() {
  engine::GameObject* comer = dm->gameObject();
  // The resting place must be read before the object is moved to `dmFrom`, or it would glide to
  // where it already stands.
  engine::Vec3 place = comer->localPosition();
  comer->setWorldPosition(dmFrom->worldPosition());
  comer->setActive(true);
  // Untouchable while it walks, since a finger taking it now would fight with the tween.
  lv189SetTouchable(comer, false);
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(lv189ArriveSound);
  engine::Ref<framework::DragMoveBase> drag(dm);
  engine::tween::moveLocal(comer, place, lv189WalkInSeconds).onComplete([drag, place] {
    if (!drag) return;
    // A missed drag returns to `oriP`, so it is set to the resting place rather than a point along
    // the way in.
    drag->oriP = place;
    lv189SetTouchable(drag->gameObject(), true);
  });
}

void LogicLv189::DmTapped() {
  // Before arming the drag is disabled, so an early tap does nothing.
  if (decided_ || !dm || !dm->enabled() || !dm->endP) return;
  outcome::showShield();
  engine::Ref<LogicLv189> me(this);
  // The glide uses the drag's own `moveTime`, and its end is handled by onDrop just like a real
  // drop.
  engine::tween::moveWorld(dm->gameObject(), dm->endP->worldPosition(), dm->moveTime).onComplete([me] {
    if (me) me->onDrop();
  });
}

void LogicLv189::onDrop() {
  if (decided_) return;
  decided_ = true;
  if (dm) dm->setEnabled(false);
  outcome::succeed(*this, t.get());
}

void LogicLv189::d() {
  if (dm) dm->setEnabled(false);
}

void LogicLv189::u() {
  // Once the level is decided the drag stays off, even if the matching release comes later.
  if (dm && !decided_) dm->setEnabled(true);
}

void LogicLv189::ToWin() { outcome::reportWin(); }
void LogicLv189::ToLose() { outcome::reloadLevel(); }

void LogicLv189::describe(engine::ClassBuilder<LogicLv189>& c) {
  c.field("a1", &LogicLv189::a1).required()
      .field("a2", &LogicLv189::a2).required()
      .field("a3", &LogicLv189::a3).required()
      .field("a1endp", &LogicLv189::a1endp).required()
      .field("a2endp", &LogicLv189::a2endp).required()
      .field("a3endp", &LogicLv189::a3endp).required()
      .field("b1", &LogicLv189::b1)
      .field("b2", &LogicLv189::b2)
      .field("b3", &LogicLv189::b3)
      .field("p", &LogicLv189::p).required()
      .field("dm", &LogicLv189::dm).required()
      .field("dmFrom", &LogicLv189::dmFrom)
      .field("t", &LogicLv189::t)
      .field("f", &LogicLv189::f).required()
      .method("Abtn", &LogicLv189::Abtn)
      .method("d", &LogicLv189::d)
      .method("u", &LogicLv189::u)
      .method("DmTapped", &LogicLv189::DmTapped)
      .method("ToWin", &LogicLv189::ToWin)
      .method("ToLose", &LogicLv189::ToLose)
      .check([](const LogicLv189& l, engine::SelfCheck& out) {
        if (l.dm && l.dm->maxDisdance <= 0) out.report("dm", "its drag needs a maxDisdance to reach the target");
      });
}
NOGGLE_COMPONENT(LogicLv189)

}  // namespace levels
