#pragma once
// A drop of one of the level's DragMove pieces on its goal hides a text and lights a fire; the win is the
// piece's own business.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv35 : public framework::DragMoveDropListener {
 public:
  engine::Ref<engine::GameObject> text;
  engine::Ref<engine::GameObject> fire;

  static void describe(engine::ClassBuilder<LogicLv35>& c);

 private:
  void onDrop() override;
};

}  // namespace levels
