#pragma once
// A drop of the level's cloud makes it rain: the cloud greys, the rain fades in, then the last picture fades
// in and cOld gives way to c. The win is left to the template (on c).
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv101 : public framework::DragMoveDropListener {
 public:
  engine::Ref<engine::Image> yun;   // the cloud
  engine::Ref<engine::Image> rain;  // starts transparent
  engine::Ref<engine::Image> s;     // shown last, starts inactive and transparent
  engine::Ref<engine::GameObject> cOld, c;

  static void describe(engine::ClassBuilder<LogicLv101>& c);

 private:
  void onDrop() override;
  void rainFalls();
  void rainDone();
  bool raining_ = false;
};

}  // namespace levels
