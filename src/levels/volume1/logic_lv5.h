#pragma once
// A fish that eats: whenever one of the level's DragMove pieces is dropped, it swallows every smaller fish
// (a lower rank) that swims within reach of it, and grows. The check button wins once its three prey are gone.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv5 : public framework::DragMoveDropListener {
 public:
  engine::Ref<engine::GameObject> bigW;                  // the fish that eats
  engine::Ref<engine::GameObject> smlW1, smlW2, smlW3;  // other fish, each with its own LogicLv5; empty once eaten
  int index = 0;                                         // rank: only fish of a lower rank can be eaten
  float maxDisdance = 0;                                 // eating reach, world units
  engine::Ref<engine::GameObject> _true, _false;

  void FunctionLv5();
  void Lv5Button();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv5>& c);

 private:
  void onDrop() override { FunctionLv5(); }
  bool canEat(engine::GameObject* fish) const;
  void eat(engine::Ref<engine::GameObject>& fish);
  void grow(int alreadyEaten);

  int bigger = 0;       // growths made so far
  bool eaten_ = false;  // swallowed during this drop; gone from the scene at the end of the frame
};

}  // namespace levels
