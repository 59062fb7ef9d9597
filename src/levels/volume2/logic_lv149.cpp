/*
 * Judges the presses of two puzzles by counters alone. The level 149 handlers use i as a state,
 * the level 173 handlers as a press count beside i173 and f173, so the two sets must not be mixed
 * in one component. Nothing here sets the counters back; a loss goes through lose, which asks for
 * a restart. The tally of Eat173 has no say in the result.
 */
#include "levels/volume2/logic_lv149.h"

#include <string>

#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr int kWrongFirst = 1, kRightFirst = 2;
constexpr int kPresses173 = 3, kThrees173 = 2;
}  // namespace

void LogicLv149::win() { outcome::succeed(*this, t.get()); }

void LogicLv149::lose() {
  for (auto& obj : ts) {
    if (obj) obj->setActive(false);
  }
  outcome::failAndRestart(*this, f.get());
}

void LogicLv149::FalseBtn(engine::GameObject* g) {
  if (i != 0) {
    lose();
    return;
  }
  i = kWrongFirst;
  show(g);
}

void LogicLv149::TrueBtn(engine::GameObject* g) {
  if (i == kRightFirst) {
    win();
  } else if (i == kWrongFirst) {
    lose();
  } else {
    i = kRightFirst;
    show(g);
  }
}

void LogicLv149::Btn173_6(engine::GameObject* g) {
  outcome::replayMark(g);
  int before = i++;
  // Presses 3, 3, 6 win here with i173 at 2. No look at f173 is needed: a wrong press and two
  // Btn173_3 already make three presses, judged in Btn173_3.
  if (i173 == kThrees173) win();
  else if (before == kThrees173) lose();
}

void LogicLv149::Btn173_3(engine::GameObject* g) {
  outcome::replayMark(g);
  ++i173;
  ++i;
  if (i != kPresses173) return;
  // Presses 6, 3, 3 win with i at 3 and i173 at 2; wrong, 3, 3 gives the same numbers and loses by
  // f173.
  if (i173 == kThrees173 && !f173) win();
  else lose();
}

void LogicLv149::FalseBtn173(engine::GameObject* g) {
  // As the third press a wrong one loses at once; earlier it is only noted.
  if (++i > kThrees173) {
    lose();
    return;
  }
  f173 = true;
  outcome::replayMark(g);
}

void LogicLv149::Eat173(int cookies) {
  cookies173 += cookies;
  if (eaten173) eaten173->text = std::to_string(cookies173);
  // Handfuls beyond the last picture still count, with nothing left to light.
  if (handful173 < static_cast<int>(handfuls173.size())) show(handfuls173[handful173].get());
  ++handful173;
}

void LogicLv149::ToWin() { outcome::reportWin(); }
void LogicLv149::ToLose() { outcome::reloadLevel(); }

void LogicLv149::describe(engine::ClassBuilder<LogicLv149>& c) {
  c.field("ts", &LogicLv149::ts)
      .field("t", &LogicLv149::t).required()
      .field("f", &LogicLv149::f).required()
      .field("eaten173", &LogicLv149::eaten173)
      .field("handfuls173", &LogicLv149::handfuls173)
      .method("TrueBtn", &LogicLv149::TrueBtn)
      .method("FalseBtn", &LogicLv149::FalseBtn)
      .method("Btn173_6", &LogicLv149::Btn173_6)
      .method("Btn173_3", &LogicLv149::Btn173_3)
      .method("FalseBtn173", &LogicLv149::FalseBtn173)
      .method("Eat173", &LogicLv149::Eat173)
      .method("ToWin", &LogicLv149::ToWin)
      .method("ToLose", &LogicLv149::ToLose);
}
NOGGLE_COMPONENT(LogicLv149)

}  // namespace levels
