#pragma once
// Level 57: the object beside this logic is dragged by a drag logic; keeping one drag going for more than 3 s
// wins. Lifting the finger starts the count over. The template binds the drag and the finger-up of the object
// (an EventTrigger beside the drag logic) to Drag and Up. With an area set, the drag counts only while the object
// is over it and moving (an iron at work): taken off it the count starts over, resting it pauses the count.
#include "engine/reflect.h"

namespace levels {

class LogicLv57Drag : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _true;
  engine::Ref<engine::GameObject> area;  // optional: the drag only counts while the object is over it

  void Drag();
  void Up();
  void EnableButton();
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv57Drag>& c);

 private:
  void setButton(bool on);
  bool offArea() const;
  bool b = false;  // a drag is on
  float f = 0;     // seconds of the drag
  float still = 0; // seconds since the last drag movement
  bool end = false;
};

}  // namespace levels
