#pragma once
// Three digits typed with gaps between them and an object dropped in place: the level is won once the field
// reads "8   8   8" and the object is in. A fourth digit, or three other digits once the object is in,
// restart the level.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv79 : public framework::DragMoveDropListener {
 public:
  engine::Ref<framework::DragMove> dm;  // the object to place
  engine::Ref<engine::Text> i;          // the typed digits
  engine::Ref<engine::GameObject> _true, _false;

  void NumBtn(int a);
  void Clear();
  void Update(float) override;
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv79>& c);

 private:
  void onDrop() override;

  bool numPass = false;  // the digits are the right ones
  bool objPass = false;  // the object is in place
  bool end = false;
};

}  // namespace levels
