#pragma once
// Three drops unlock a box; tapped, it shakes twice and opens on the third tap.
#include "engine/reflect.h"
#include "framework/drag_move.h"
#include "engine/ui.h"
#include "framework/motion/shake.h"

namespace levels {

class LogicLv18 : public framework::DragMoveDropListener {
 public:
  engine::Ref<framework::Shake> shake;
  engine::Ref<engine::Button> btn;             // the box's button, switched off until the third drop
  engine::Ref<engine::GameObject> openedBox;

  void Btn();
  void StopShaking() { isShaking = false; }
  static void describe(engine::ClassBuilder<LogicLv18>& c);

 private:
  void onDrop() override;
  int i = 0;      // drops counted
  int count = 0;  // box taps counted
  bool isShaking = false;
};

}  // namespace levels
