#pragma once
// Level 57: the object beside this logic is dragged by a drag logic; keeping one drag going for more than 3 s
// wins. Lifting the finger starts the count over. The template binds the drag and the finger-up of the object
// (an EventTrigger beside the drag logic) to Drag and Up.
#include "engine/reflect.h"

namespace levels {

class LogicLv57Drag : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _true;

  void Drag();
  void Up();
  void EnableButton();
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv57Drag>& c);

 private:
  void setButton(bool on);
  bool b = false;  // a drag is on
  float f = 0;     // seconds of the drag
  bool end = false;
};

}  // namespace levels
