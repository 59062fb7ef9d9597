/*
 * Keeps the three light flags, the light objects and the switch sprites in step. Btn rewrites all
 * of them on each press, so the outcome depends on the last switch alone and not on what was lit
 * before. The flags are what onlyLightOff and BtnLv118 judge by.
 */
#include "levels/volume1/logic_lv34.h"

#include "framework/outcome.h"

namespace levels {

bool& LogicLv34::lit(int k) { return k == 1 ? l1 : k == 2 ? l2 : l3; }

// Flag and object change together here; switching an object directly would leave the flags, and so
// the win checks, out of date.
void LogicLv34::setLight(int k, bool on) {
  lit(k) = on;
  engine::GameObject* light = (k == 1 ? d1 : k == 2 ? d2 : d3).get();
  if (light) light->setActive(on);
}

void LogicLv34::Btn(int switchNumber) {
  engine::Ref<engine::Image> switches[3] = {b1, b2, b3};
  for (int k = 1; k <= 3; ++k)
    if (switches[k - 1]) switches[k - 1]->setSprite(k == switchNumber ? b_0 : b_1);
  // Pressing switch 2 gives off = 1, so lights 2 and 3 come on.
  int off = switchNumber == 1 ? 3 : switchNumber == 2 ? 1 : 2;  // any other number acts as switch 3
  for (int k = 1; k <= 3; ++k) setLight(k, k != off);
}

bool LogicLv34::onlyLightOff(int k) const {
  bool on[3] = {l1, l2, l3};
  // A match means light k is on or another light is off. For k = 2, on-off-on passes, while all on
  // fails at j = 2.
  for (int j = 1; j <= 3; ++j)
    if (on[j - 1] == (j == k)) return false;
  return true;
}

void LogicLv34::BtnLv118() {
  int offCount = 0, off = 0;
  // The value in off is the last dark light found, so it identifies the bulb only when offCount is
  // 1.
  for (int k = 1; k <= 3; ++k)
    if (!lit(k)) ++offCount, off = k;
  if (offCount != 1) {
    framework::outcome::playWrong();  // with no single bulb to complete, the button cannot help
    return;
  }
  setLight(off, true);
  framework::outcome::succeed(*this, t.get());
}

void LogicLv34::ToWin() { framework::outcome::reportWin(); }

void LogicLv34::describe(engine::ClassBuilder<LogicLv34>& c) {
  c.field("d1", &LogicLv34::d1).required()
      .field("d2", &LogicLv34::d2).required()
      .field("d3", &LogicLv34::d3).required()
      .field("l1", &LogicLv34::l1)
      .field("l2", &LogicLv34::l2)
      .field("l3", &LogicLv34::l3)
      .field("b1", &LogicLv34::b1).required()
      .field("b2", &LogicLv34::b2).required()
      .field("b3", &LogicLv34::b3).required()
      .field("b_0", &LogicLv34::b_0).required()
      .field("b_1", &LogicLv34::b_1).required()
      .field("t", &LogicLv34::t).required()
      .method("Btn", &LogicLv34::Btn)
      .method("BtnLv118", &LogicLv34::BtnLv118)
      .method("ToWin", &LogicLv34::ToWin);
}
NOGGLE_COMPONENT(LogicLv34)

}  // namespace levels
