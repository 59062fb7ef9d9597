#pragma once
// Counts the drops of the level's DragMove pieces on their goals; the second drop wins. A piece may wait for
// the first drop before it gets its goal (nothing fits in a full fridge until it has been emptied).
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv84 : public framework::DragMoveDropListener {
 public:
  engine::Ref<engine::GameObject> t;  // success mark
  engine::Ref<framework::DragMove> nextPiece;  // given nextGoal by the first drop, when set
  engine::Ref<engine::GameObject> nextGoal;

  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv84>& c);

 private:
  void onDrop() override;
  int i = 0;  // drops counted
};

}  // namespace levels
