#pragma once
// Level 36: the object must be dragged out of the play area. Sits next to the DragMove whose lv36 refers
// to it; a drop outside the box wins and keeps the object where it lies, any other drop glides back.
#include "framework/drag_move.h"

namespace levels {

class LogicLv36Drag : public framework::DragMoveLv36Logic {
 public:
  // The play-area box, in the object's local units.
  float xMin = -550, xMax = 550, yMin = -400, yMax = 900;
  engine::Ref<engine::GameObject> t;  // success mark

  void dropped() override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv36Drag>& c);

 private:
  bool outsideBox() const;
};

}  // namespace levels
