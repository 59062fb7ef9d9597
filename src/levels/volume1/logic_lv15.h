#pragma once
// A finished drop swaps one picture for another; another logic of the template decides the level.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv15 : public framework::DragMoveDropListener {
 public:
  engine::Ref<engine::GameObject> gt;    // hidden by a drop
  engine::Ref<engine::GameObject> shit;  // shown by a drop

  static void describe(engine::ClassBuilder<LogicLv15>& c);

 private:
  void onDrop() override;
};

}  // namespace levels
