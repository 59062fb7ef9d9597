/*
 * Counts presses of one key and judges the count when another key is pressed, reporting success or
 * restarting the level.
 */
#include "levels/volume1/logic_lv110.h"

#include "framework/outcome.h"

namespace levels {

void LogicLv110::btn(int i) {
  if (i != 0) {
    if (index == kPresses) framework::outcome::succeed(*this, tru.get());
    else fail();
    return;
  }
  if (index >= kPresses) {
    fail();
    return;
  }
  ++index;
  // With tempInt at 5 the display runs 1, 2, 3, 4, 6 and so on, so the ten presses that win show
  // as 11.
  if (t) t->text = std::to_string(index >= tempInt ? index + 1 : index);
}

void LogicLv110::fail() { framework::outcome::failAndRestart(*this, fal.get()); }

void LogicLv110::ToWin() { framework::outcome::reportWin(); }
void LogicLv110::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv110::describe(engine::ClassBuilder<LogicLv110>& c) {
  c.field("t", &LogicLv110::t)
      .required()
      .field("tru", &LogicLv110::tru)
      .required()
      .field("fal", &LogicLv110::fal)
      .required()
      .field("tempInt", &LogicLv110::tempInt)
      .method("btn", &LogicLv110::btn)
      .method("ToWin", &LogicLv110::ToWin)
      .method("ToLose", &LogicLv110::ToLose);
}
NOGGLE_COMPONENT(LogicLv110)

}  // namespace levels
