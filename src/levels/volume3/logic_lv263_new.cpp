/*
 * Each press is one operation on a running number: `btn` takes off a step, applies the operation,
 * redraws both texts and, at zero steps left, compares the number with the target. One winning
 * order is +2, x2, +1, x2, which gives 2, 4, 5, 10.
 */
#include "levels/volume3/logic_lv263_new.h"

#include <string>

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv263New::btn(int i) {
  --count;
  switch (i) {
    case 0: num += 1; break;
    case 1: num += 2; break;
    case 2: num *= 2; break;
    case 3:
      // Refilling the steps also keeps the check below from ending the level on this press.
      count = kSteps;
      num = 0;
      break;
    default: ++count; return;  // not a step at all
  }
  show();
  if (count != 0) return;
  if (num == kTarget)
    outcome::succeed(*this, t.get());
  else
    outcome::failAndRestart(*this, f.get());
}

// Only `btn` calls this, so until the first press the texts show whatever the scene gave them.
void LogicLv263New::show() {
  if (tNum) tNum->text = std::to_string(num);
  if (tStep) tStep->text = std::to_string(count) + (isEs ? " pasos a la izquierda" : " step left");
}

void LogicLv263New::ToWin() { outcome::reportWin(); }
void LogicLv263New::ToLose() { outcome::reloadLevel(); }

void LogicLv263New::describe(engine::ClassBuilder<LogicLv263New>& c) {
  c.field("isEs", &LogicLv263New::isEs)
      .field("tNum", &LogicLv263New::tNum).required()
      .field("tStep", &LogicLv263New::tStep).required()
      .field("t", &LogicLv263New::t).required()
      .field("f", &LogicLv263New::f).required()
      .method("btn", &LogicLv263New::btn)
      .method("ToWin", &LogicLv263New::ToWin)
      .method("ToLose", &LogicLv263New::ToLose);
}
NOGGLE_COMPONENT(LogicLv263New)

}  // namespace levels
