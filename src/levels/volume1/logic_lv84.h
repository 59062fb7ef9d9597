#pragma once
// Counts the drops of the level's DragMove pieces on their goals; the second drop wins.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv84 : public framework::DragMoveDropListener {
 public:
  engine::Ref<engine::GameObject> t;  // success mark

  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv84>& c);

 private:
  void onDrop() override;
  int i = 0;  // drops counted
};

}  // namespace levels
