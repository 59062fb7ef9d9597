#pragma once
// Level 204: four buttons pressed in the order 1, 2, 2, 2, 3, 3, 4 before a 15 s clock runs out. Each right
// press lights the next of the `steps` marks; a press out of order, or the clock at 00:00, starts the level over.
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace levels {

class LogicLv204 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> t, f;             // success and failure marks
  engine::Ref<engine::Text> text;                   // the clock
  std::vector<engine::Ref<engine::GameObject>> steps;  // shown one by one as the right presses come

  static constexpr int kSeconds = 15;
  static constexpr int kPresses = 7;

  void Start() override;
  void btn1();
  void btn2();
  void btn3();
  void btn4();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv204>& c);

 private:
  engine::Task clock();
  void press(int button);
  void lose();
  int index = 0;
  bool end_ = false;
};

}  // namespace levels
