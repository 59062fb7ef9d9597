/*
 * Measures the gap between two objects on each frame and runs a one-time ending once it is wide
 * enough. Update raises `end` and calls flyOut, which stops the drags, shows the shield and starts
 * two flights. Only the flight of `b1` carries a callback; it leads to arrived, which swaps the
 * pictures and reports success.
 */
#include "levels/volume2/logic_lv187.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kApart = 260;  // local units
constexpr float kStepAside = 50, kStepSeconds = 0.5f, kLv187FlySeconds = 1.0f;
constexpr const char* kSnapSound = "click";

void letGo(const engine::Ref<engine::GameObject>& obj) {
  if (!obj) return;
  if (auto* drag = obj->getComponent<framework::DragLogic>()) drag->setEnabled(false);
}

// A short step sideways, then the glide to the target; `then` runs on arrival.
void stepAndFly(engine::GameObject* obj, float step, engine::GameObject* target, std::function<void()> then) {
  // Held as references because the callback runs half a second later, when either object may be
  // gone.
  engine::Ref<engine::GameObject> which(obj), where(target);
  engine::tween::moveLocalX(obj, obj->localPosition().x + step, kStepSeconds).onComplete([which, where, then] {
    if (!which || !where) return;
    // The target's position is read after the step, so a target that moved meanwhile is still met.
    auto glide = engine::tween::moveWorld(which.get(), where->worldPosition(), kLv187FlySeconds);
    if (then) glide.onComplete(then);
  });
}
}  // namespace

void LogicLv187::Update(float) {
  if (end || !m1 || !m2) return;
  // Local positions are compared, so the limit is only meaningful while both share one parent
  // space. A gap of exactly 260 is not enough.
  if (engine::Vec3::distance(m1->localPosition(), m2->localPosition()) <= kApart) return;
  // Set before the flights start, so the next frame cannot start them again.
  end = true;
  flyOut();
}

void LogicLv187::flyOut() {
  letGo(m1);
  letGo(m2);
  outcome::showShield();
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(kSnapSound);
  engine::Ref<LogicLv187> me(this);
  // The steps of +50 and -50 part the two. Both flights take 0.5 + 1.0 = 1.5 seconds, so `b2`
  // needs no callback of its own.
  if (b2 && target2) stepAndFly(b2.get(), kStepAside, target2.get(), nullptr);
  if (b1 && target1) stepAndFly(b1.get(), -kStepAside, target1.get(), [me] {
    if (me) me->arrived();
  });
}

void LogicLv187::arrived() {
  if (_old) _old->setActive(false);
  if (_new) _new->setActive(true);
  if (b1) b1->setActive(false);
  if (b2) b2->setActive(false);
  outcome::succeed(*this, t.get());
}

void LogicLv187::ToWin() { outcome::reportWin(); }

void LogicLv187::describe(engine::ClassBuilder<LogicLv187>& c) {
  c.field("m1", &LogicLv187::m1).required()
      .field("m2", &LogicLv187::m2).required()
      .field("b1", &LogicLv187::b1).required()
      .field("b2", &LogicLv187::b2).required()
      .field("target1", &LogicLv187::target1).required()
      .field("target2", &LogicLv187::target2).required()
      .field("_old", &LogicLv187::_old).required()
      .field("_new", &LogicLv187::_new).required()
      .field("t", &LogicLv187::t)
      .method("ToWin", &LogicLv187::ToWin);
}
NOGGLE_COMPONENT(LogicLv187)

}  // namespace levels
