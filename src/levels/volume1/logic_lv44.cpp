/*
 * Follows a fixed tune with a single counter, num, which is both the progress so far and the index
 * of the key due next. Function44 checks each press against it, then either advances or resets it,
 * and the last right press schedules the win.
 */
#include "levels/volume1/logic_lv44.h"

#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

// The tune 1 1 1 2 2 3 2 2 2: which key is due after `num` right presses.
bool LogicLv44::isDue(int key) const {
  switch (key) {
    case 1: return num <= 2;
    case 2: return (num >= 3 && num <= 4) || (num >= 6 && num <= 8);
    case 3: return num == 5;
    default: return false;
  }
}

void LogicLv44::show(const engine::SpriteRef& sprite) {
  if (btn) btn->setSprite(sprite);
}

void LogicLv44::startOver() {
  // The wrong key is not counted as a new first press: a fourth 1 in a row leaves num at 0, not 1.
  num = 0;
  show(btnLan);
  outcome::replayMark(_false.get());
  outcome::playWrong();
}

void LogicLv44::Function44(int key) {
  // A finished tune ignores more presses, so the win is scheduled once; keys outside 1 to 3 are
  // ignored without a penalty.
  if (num == kTuneLength || key < 1 || key > 3) return;
  if (!isDue(key)) {
    startOver();
    return;
  }
  ++num;
  // The press is already counted, so 5 means that 1 1 1 2 2 is done and key 3 comes next.
  if (num == 5) show(btnFen);
  if (num == 6) show(btnLan);
  outcome::playRight();
  if (num < kTuneLength) return;
  if (_true) _true->setActive(true);
  outcome::showShield();
  Invoke(&LogicLv44::ToWin, 0.8f);
}

void LogicLv44::ToWin() { outcome::reportWin(); }

void LogicLv44::describe(engine::ClassBuilder<LogicLv44>& c) {
  c.field("btn", &LogicLv44::btn).required()
      .field("btnLan", &LogicLv44::btnLan).required()
      .field("btnFen", &LogicLv44::btnFen).required()
      .field("_true", &LogicLv44::_true).required()
      .field("_false", &LogicLv44::_false).required()
      .method("Function44", &LogicLv44::Function44)
      .method("ToWin", &LogicLv44::ToWin);
}
NOGGLE_COMPONENT(LogicLv44)

}  // namespace levels
