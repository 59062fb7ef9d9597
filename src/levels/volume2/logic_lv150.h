#pragma once
// Level 150: a framework drag (`dm`) that ends on its target shows `zl1` and stops dragging; a button swaps
// `p1` for `p2` and `zl1` for `zl2` and wins, whether or not the drag came first.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace framework {
class DragMoveBase;
}

namespace levels {

class LogicLv150 : public engine::Component {
 public:
  engine::Ref<framework::DragMoveBase> dm;
  engine::Ref<engine::GameObject> p1, p2;    // the scene before and after the button
  engine::Ref<engine::GameObject> zl1, zl2;  // shown by the drop; shown by the button instead
  engine::Ref<engine::GameObject> t;         // success mark

  void Start() override;
  void OnDisable() override;
  void endMove();
  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv150>& c);

 private:
  int joined_ = 0;
};

}  // namespace levels
