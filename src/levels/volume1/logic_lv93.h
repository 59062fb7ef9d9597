#pragma once
// Level 93: water poured on the burning pan makes the flames flare up (a wrong move the player can see), and
// the bucket goes back to the floor with the wrong sound. The lid's drop wins on its own.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv93 : public framework::DragMoveDropListener {
 public:
  engine::Ref<framework::DragMove> bucket;  // its goal is the pan: a drop there is the splash
  engine::Ref<engine::GameObject> fire;     // flares up when the water lands

  static void describe(engine::ClassBuilder<LogicLv93>& c);

 private:
  void onDrop() override;
  engine::Tween flare_;
};

}  // namespace levels
