#pragma once
// A counter whose display skips a number: the plus key counts presses up to ten, showing the count plus one
// from tempInt on; the other key wins after exactly ten presses. The other key earlier, or an eleventh press,
// restarts the level.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv110 : public engine::Component {
 public:
  engine::Ref<engine::Text> t;  // the display
  engine::Ref<engine::GameObject> tru, fal;
  int tempInt = 5;  // from this count on the display shows one more

  void btn(int i);
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv110>& c);

 private:
  static constexpr int kPresses = 10;
  void fail();
  int index = 0;  // presses counted
};

}  // namespace levels
