#pragma once
// Level 264: the first landing opens the box (the key is used up and the lid swings open); the second landing
// finishes the level with the last picture.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv264 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> key;
  engine::Ref<engine::GameObject> jz, c;   // hidden by the second landing
  engine::Ref<engine::GameObject> jzover;  // shown by the second landing
  engine::Ref<engine::GameObject> gzKai;   // the open box
  engine::Ref<engine::GameObject> gzGuan;  // the closed box
  engine::Ref<engine::GameObject> t;       // success mark (optional)

  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv264>& c);

 protected:
  void onDrop() override;

 private:
  int i = 0;  // landings
};

}  // namespace levels
