#pragma once
// Three drops unlock a box; tapped, it shakes twice and opens on the third tap. The treasure, once
// taken, rises up out of the open box.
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
  engine::Ref<engine::GameObject> treasure;  // inside the opened box

  static constexpr float kLift = 200, kLiftSeconds = 0.5f;  // UI units up, out of the box

  void Btn();
  void StopShaking() { isShaking = false; }
  void TakeTreasure();
  static void describe(engine::ClassBuilder<LogicLv18>& c);

 private:
  void onDrop() override;
  int i = 0;      // drops counted
  int count = 0;  // box taps counted
  bool isShaking = false;
};

}  // namespace levels
