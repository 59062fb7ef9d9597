#pragma once
// Instant noodles: a tap opens the cup, which lets the kettle snap onto its pouring place; the kettle pours,
// steams and goes back, and then the cup must be held down for 2 s.
#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv88 : public framework::DragMoveDropListener {
 public:
  engine::Ref<framework::DragMove> dm;  // the kettle's drag
  engine::Ref<engine::GameObject> hu;   // the kettle
  engine::Ref<engine::Image> shui;      // the poured water, filled as it pours
  engine::Ref<engine::GameObject> m1;   // the closed cup
  engine::Ref<engine::Image> m2;        // the open cup
  engine::SpriteRef mDone;              // the cooked noodles
  engine::Ref<engine::Image> qi;        // the steam
  engine::Ref<engine::GameObject> endp;  // where the kettle pours from
  engine::Ref<engine::GameObject> _true;

  void mian();
  void d();
  void u();
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv88>& c);

 private:
  void onDrop() override;
  engine::Task pour();
  void showLidHeld(bool held);

  bool ok = false;  // the pouring is over
  bool b = false;   // the cup is held
  float f = 0;      // seconds held
  bool done = false;
};

}  // namespace levels
