/*
 * Runs the box on two counters: i counts drops until the button is switched on, and count counts
 * taps until the box opens. While isShaking is set taps are not counted; the StopShaking timer
 * clears it after shakeTime.
 */
#include "levels/volume1/logic_lv18.h"

#include "engine/tween.h"

namespace levels {

namespace {
constexpr int kDropsToUnlock = 3;
constexpr int kTapsToOpen = 3;
}  // namespace

void LogicLv18::onDrop() {
  // Testing for exactly the third drop makes the unlock happen once.
  if (++i != kDropsToUnlock || !btn) return;
  btn->setEnabled(true);
  btn->interactable = true;
}

void LogicLv18::Btn() {
  if (isShaking) return;
  if (++count > kTapsToOpen) return;
  if (count == kTapsToOpen) {
    if (openedBox) openedBox->setActive(true);
    return;
  }
  if (!shake) return;
  shake->ShakeAct();
  isShaking = true;
  Invoke(&LogicLv18::StopShaking, shake->shakeTime);
}

void LogicLv18::TakeTreasure() {
  if (!treasure) return;
  // A second press would start another lift from wherever the treasure then is.
  if (auto* button = treasure->getComponent<engine::Button>()) button->setEnabled(false);
  engine::tween::moveLocalY(treasure.get(), treasure->localPosition().y + kLift, kLiftSeconds);
}

void LogicLv18::describe(engine::ClassBuilder<LogicLv18>& c) {
  c.field("shake", &LogicLv18::shake).required()
      .field("btn", &LogicLv18::btn).required()
      .field("openedBox", &LogicLv18::openedBox).required()
      .field("treasure", &LogicLv18::treasure)
      .method("Btn", &LogicLv18::Btn)
      .method("StopShaking", &LogicLv18::StopShaking)
      .method("TakeTreasure", &LogicLv18::TakeTreasure);
}
NOGGLE_COMPONENT(LogicLv18)

}  // namespace levels
