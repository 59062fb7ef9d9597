/*
 * Turns taps on answers and presses of the go button into level outcomes. An answer goes straight
 * to success or failure, while MoveToEndClick first looks at movedToEnd, which a drag component
 * sets through Instance once its object is placed. Until then a press is tried in a fixed order:
 * nudge lookFirst, lose level 81, count for level 41, or plain wrong feedback. ToWin and ToLose
 * run by delayed Invoke, so the animation can play out first.
 */
#include "framework/click_to_pass_logic.h"

#include <cmath>

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace framework {

void ClickToPassLogic::TrueClick(engine::GameObject* mark) { outcome::succeed(*this, mark); }

void ClickToPassLogic::FalseClick(engine::GameObject* mark) {
  if (isNeedRestart) outcome::failAndRestart(*this, mark);
  else outcome::failFeedback(mark);
}

void ClickToPassLogic::driveCar(float x) {
  if (lv81Car) engine::tween::moveLocal(lv81Car.get(), {x, 60, 0}, 1.0f);
}

void ClickToPassLogic::MoveToEndClick() {
  if (movedToEnd) {
    if (_true) _true->setActive(true);
    outcome::showShield();
    // The car needs 1.0 s to reach x 900, so level 81 reports the win only when it has arrived.
    Invoke(&ClickToPassLogic::ToWin, isLv81 ? 1.0f : 0.8f);
    outcome::playRight();
    if (isLv81) driveCar(900);
    return;
  }
  if (lookFirst) {
    nudgeToLook();
    return;
  }
  // This branch does not return: failFeedback below still runs at once, the car arrives and
  // replays the mark after 1 s, and the level reloads after 2 s.
  if (isLv81) {
    outcome::showShield();
    Invoke(&ClickToPassLogic::ToLose, 2.0f);
    if (lv81Car) {
      // The callback keeps its own Ref to the mark, so it needs nothing from this component a
      // second later.
      engine::Ref<engine::GameObject> mark = _false;
      engine::tween::moveLocal(lv81Car.get(), {-900, 60, 0}, 1.0f).onComplete([mark] {
        outcome::replayMark(mark.get());
        outcome::vibrateIfAllowed();
        outcome::playWrong();
      });
    }
  }
  if (isLv41) {
    // Presses 1 to 99 return without feedback and the 100th succeeds; the equality test keeps
    // press 101 from winning again.
    if (++lv41num == 100) outcome::succeed(*this, _true.get());
    return;
  }
  outcome::failFeedback(_false.get());
}

// The right answer given before looking is only a guess: no "wrong", the thing to look behind just puffs up
// and settles, asking to be moved.
void ClickToPassLogic::nudgeToLook() {
  constexpr float kSeconds = 0.5f, kGrowth = 0.12f, kSwings = 2;
  if (ControlSound::instance) ControlSound::instance->PlayEffect("tick");
  engine::Ref<engine::GameObject> target(lookFirst);
  engine::Vec3 size = lookFirst->localScale;
  engine::tween::custom(lookFirst.get(), kSeconds, [target, size](float k) {
    // The absolute value turns each swing outwards, so the target grows from its own size and
    // never shrinks below it.
    if (target) target->localScale = size * (1 + kGrowth * std::fabs(engine::dampedWave(k, kSwings)));
  }).ease(engine::Ease::Linear).onComplete([target, size] {
    // Puts the exact starting size back, whatever scale the last step left.
    if (target) target->localScale = size;
  });
}

void ClickToPassLogic::ToWin() { outcome::reportWin(); }
void ClickToPassLogic::ToLose() { outcome::reloadLevel(); }

void ClickToPassLogic::describe(engine::ClassBuilder<ClickToPassLogic>& c) {
  c.field("isNeedRestart", &ClickToPassLogic::isNeedRestart)
      .field("_true", &ClickToPassLogic::_true)
      .field("_false", &ClickToPassLogic::_false)
      .field("movedToEnd", &ClickToPassLogic::movedToEnd)
      .field("isLv81", &ClickToPassLogic::isLv81)
      .field("lv81Car", &ClickToPassLogic::lv81Car).requiredWhen(&ClickToPassLogic::isLv81)
      .field("isLv41", &ClickToPassLogic::isLv41)
      .field("lookFirst", &ClickToPassLogic::lookFirst)
      .method("TrueClick", &ClickToPassLogic::TrueClick)
      .method("FalseClick", &ClickToPassLogic::FalseClick)
      .method("MoveToEndClick", &ClickToPassLogic::MoveToEndClick)
      .method("ToWin", &ClickToPassLogic::ToWin)
      .method("ToLose", &ClickToPassLogic::ToLose)
      .check([](const ClickToPassLogic& l, engine::SelfCheck& out) {
        if (l.isLv41) out.needs("_true", l._true, "isLv41 is on");
      });
}
NOGGLE_COMPONENT(ClickToPassLogic)

}  // namespace framework
