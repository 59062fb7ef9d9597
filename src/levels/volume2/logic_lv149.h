#pragma once
// Two kinds of press puzzles on one set of buttons. Level 149: two presses, both on a right button (the same
// one twice counts); a wrong first press loses at the next press, and a wrong press after a right one loses
// at once. Level 173: three presses that must be one `Btn173_6` and two `Btn173_3`, with no wrong press among
// them. Each button passes an object of its own (`g`) that the press shows. Level 173 also keeps count where the
// player can see it: each jar first calls `Eat173` with its handful's cookies, which adds them to `eaten173` and
// lights the next of `handfuls173`.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv149 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ts;  // hidden on a failure
  engine::Ref<engine::GameObject> t, f;             // success and failure marks
  engine::Ref<engine::Text> eaten173;                // level 173: the cookies eaten so far
  std::vector<engine::Ref<engine::GameObject>> handfuls173;  // level 173: one lit per handful

  void TrueBtn(engine::GameObject* g);
  void FalseBtn(engine::GameObject* g);
  void Btn173_6(engine::GameObject* g);
  void Btn173_3(engine::GameObject* g);
  void FalseBtn173(engine::GameObject* g);
  void Eat173(int cookies);
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv149>& c);

 private:
  void win();
  void lose();
  int i = 0;          // presses so far (149: 0 none, 1 after a wrong first press, 2 after a right one)
  int i173 = 0;       // Btn173_3 presses
  bool f173 = false;  // a wrong press came among the three
  int cookies173 = 0, handful173 = 0;  // what the tally shows
};

}  // namespace levels
