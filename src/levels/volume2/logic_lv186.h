#pragma once
// A fight decided before it starts: the first of two framework drags (`dm1`, `dm2`) that ends on its target
// uses that object up, switches the other drag off and shows `big1` and `big2`. The go button then wins if that
// drop happened (the rival `r1` is knocked away) and otherwise loses (the player's fighter `b1` is).
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv186 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<framework::DragMoveBase> dm1, dm2;
  engine::Ref<engine::GameObject> big1, big2;  // what a drop shows
  engine::Ref<engine::GameObject> r1, r2;      // the rival, and the rival having won
  engine::Ref<engine::GameObject> b1, b2;      // the player's fighter at rest and striking
  engine::Ref<engine::GameObject> t, f;        // success and failure marks

  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv186>& c);

 protected:
  void onDrop() override;

 private:
  void strikeMissed();
  void knockedOut();
  bool moved = false;
  bool fought_ = false;
};

}  // namespace levels
