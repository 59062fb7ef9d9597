#pragma once
// A piece dropped on its goal the first time stays there as its new start, the goal moves on and two pictures
// fade in; the next drop on the goal slides an object aside and wins.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv77 : public framework::DragMoveDropListener {
 public:
  engine::Ref<framework::DragMove> dm;
  engine::Ref<engine::GameObject> endP;     // dm's goal
  engine::Ref<engine::GameObject> shg2, yw;  // faded in after the first drop
  engine::Ref<engine::GameObject> m;         // slid aside after the second drop
  engine::Ref<engine::GameObject> t;         // success mark

  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv77>& c);

 private:
  void onDrop() override;
  int index = 0;  // 0 before the first drop, 1 after it, 2 once the second drop has slid m aside
};

}  // namespace levels
