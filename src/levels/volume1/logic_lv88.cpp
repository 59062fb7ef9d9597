/*
 * Runs a level in two stages: a timed pouring sequence, then a press that has to be held without a
 * break. mian() arms the drag by setting isNeedMoveToEnd, and onDrop() ignores drops until then.
 * pour() runs as a coroutine and sets ok at its end, which lets Update() start counting. d() and
 * u() record the press; the timing itself is in Update(), and done ends it.
 */
#include "levels/volume1/logic_lv88.h"

#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv88HoldSeconds = 2.0f;
constexpr engine::Color kLv88White{1, 1, 1, 1};
}  // namespace

void LogicLv88::mian() {
  if (m1) m1->setActive(false);
  if (m2) m2->color = kLv88White;
  if (!dm) return;
  dm->isNeedMoveToEnd = true;
  dm->endP = endp;
}

void LogicLv88::onDrop() {
  if (!dm || !dm->isNeedMoveToEnd) return;  // the kettle only pours once it has snapped onto the open cup
  dm->setEnabled(false);
  StartCoroutine(pour());
}

engine::Task LogicLv88::pour() {
  namespace tw = engine::tween;
  engine::GameObject* kettle = hu.get();
  if (kettle) tw::rotateLocal(kettle, {0, 0, 45}, 0.7f);
  // The tweens run on their own once started, so each wait repeats the length of the turn or fade
  // just begun. Change the two together, or the steps overlap.
  co_await engine::wait(0.7f);
  if (shui) {
    tw::fillTo(shui->gameObject(), 1, 0.4f);
    tw::fadeTo(shui->gameObject(), 1, 0.4f);
  }
  if (kettle) tw::rotateLocal(kettle, {0, 0, 45}, 0.8f);
  co_await engine::wait(0.8f);
  if (qi) tw::fadeTo(qi->gameObject(), 1, 0.3f);
  if (shui) tw::fadeTo(shui->gameObject(), 0, 0.3f);
  co_await engine::wait(0.3f);
  if (kettle) tw::rotateLocal(kettle, {0, 0, 0}, 0.5f);
  co_await engine::wait(0.5f);
  if (kettle && dm) tw::moveLocal(kettle, dm->oriP, 0.5f);
  // Set as the move home starts, not when it ends: holding counts from 2.3 s after the drop (0.7 +
  // 0.8 + 0.3 + 0.5).
  ok = true;
}

// While the cup is held after the pouring its lid is held shut, so the player sees the hold is doing something.
void LogicLv88::showLidHeld(bool held) {
  if (ok && !done && m1) m1->setActive(held);
}

void LogicLv88::d() {
  b = true;
  showLidHeld(true);
}

void LogicLv88::u() {
  b = false;
  // Letting go loses the time gathered: two holds of 1.5 s do not add up to the 2 s.
  f = 0;
  showLidHeld(false);
}

void LogicLv88::Update(float dt) {
  // A press begun during the pouring counts too, from the moment ok is set, since d() records it
  // regardless.
  if (done || !ok || !b) return;
  f += dt;
  if (f <= kLv88HoldSeconds) return;
  // From here showLidHeld() does nothing, so a further press cannot show m1 over the finished
  // picture.
  done = true;
  if (m1) m1->setActive(false);
  if (m2) m2->setSprite(mDone);
  framework::outcome::succeed(*this, _true.get(), 1.0f);
}

void LogicLv88::ToWin() { framework::outcome::reportWin(); }

void LogicLv88::describe(engine::ClassBuilder<LogicLv88>& c) {
  c.field("dm", &LogicLv88::dm)
      .required()
      .field("hu", &LogicLv88::hu)
      .required()
      .field("shui", &LogicLv88::shui)
      .field("m1", &LogicLv88::m1)
      .field("m2", &LogicLv88::m2)
      .field("mDone", &LogicLv88::mDone)
      .field("qi", &LogicLv88::qi)
      .field("endp", &LogicLv88::endp)
      .required()
      .field("_true", &LogicLv88::_true)
      .method("mian", &LogicLv88::mian)
      .method("d", &LogicLv88::d)
      .method("u", &LogicLv88::u)
      .method("ToWin", &LogicLv88::ToWin);
}
NOGGLE_COMPONENT(LogicLv88)

}  // namespace levels
