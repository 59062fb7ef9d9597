/*
 * Runs three countdowns that have to overlap. btn() starts or renews one and wins as soon as every
 * entry of bs is true; Update() runs them down and calls lapsed() when the last one expires. Once
 * end is set, both return at once.
 */
#include "levels/volume1/logic_lv96.h"

#include <algorithm>

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kPressCounts = 0.5f;
}

void LogicLv96::setGlow(int index, bool on) {
  // glows may be shorter than the number of buttons; a missing or null entry is passed over.
  // Callers must not pass a negative index.
  if (index < static_cast<int>(glows.size()) && glows[index]) glows[index]->setActive(on);
}

void LogicLv96::btn(int index) {
  if (end || index < 0 || index >= kButtons) return;
  bs[index] = true;
  // Set afresh, not added to: a second press 0.3 s after the first leaves 0.5 s, not 0.7 s.
  countsFor[index] = kPressCounts;
  setGlow(index, true);
  if (!std::all_of(bs.begin(), bs.end(), [](bool b) { return b; })) return;
  end = true;
  framework::outcome::showShield();
  for (auto& t : ts)
    if (t) t->setActive(true);
  Invoke(&LogicLv96::ToWin, 0.8f);
  framework::outcome::playRight();
}

void LogicLv96::Update(float dt) {
  if (end) return;
  bool ranOut = false;
  for (int k = 0; k < kButtons; ++k) {
    if (!bs[k]) continue;
    countsFor[k] -= dt;
    if (countsFor[k] > 0) continue;
    bs[k] = false;
    setGlow(k, false);
    ranOut = true;
  }
  // ranOut limits this to the frame in which a press expired; without it the wrong sound would
  // play on every idle frame.
  if (ranOut && std::none_of(bs.begin(), bs.end(), [](bool b) { return b; })) lapsed();
}

// The one press is spent on too little: nothing is granted.
void LogicLv96::lapsed() {
  if (lapse) lapse->ShakeAct();
  framework::outcome::playWrong();
}

void LogicLv96::ToWin() { framework::outcome::reportWin(); }

void LogicLv96::describe(engine::ClassBuilder<LogicLv96>& c) {
  c.field("ts", &LogicLv96::ts)
      .required()
      .field("glows", &LogicLv96::glows)
      .field("lapse", &LogicLv96::lapse)
      .method("btn", &LogicLv96::btn)
      .method("ToWin", &LogicLv96::ToWin);
}
NOGGLE_COMPONENT(LogicLv96)

}  // namespace levels
