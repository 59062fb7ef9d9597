#pragma once
// Level 263, the counting variant: four steps of +1, +2 or x2 from 0 must land exactly on 10; the fourth button
// starts over with four fresh steps. Anything but 10 after the last step reloads the level.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv263New : public engine::Component {
 public:
  bool isEs = false;              // the steps line in Spanish
  engine::Ref<engine::Text> tNum;   // the number so far
  engine::Ref<engine::Text> tStep;  // how many steps are left
  engine::Ref<engine::GameObject> t, f;

  void btn(int i);  // 0: +1, 1: +2, 2: x2, 3: start again
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv263New>& c);

  static constexpr int kSteps = 4;
  static constexpr int kTarget = 10;

 private:
  void show();
  int count = kSteps;  // steps left
  int num = 0;
};

}  // namespace levels
