#pragma once
// Level 147: a button brings out `phone`; any framework drag (DragMoveBase) that then ends on its target swaps
// `p1` for `p2`, shows the success mark and wins after 2 s, time for the new picture to be seen.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv147 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> phone;  // shown by the button, hidden by the drop
  engine::Ref<engine::GameObject> p1;     // hidden by the drop
  engine::Ref<engine::GameObject> p2;     // shown by the drop
  engine::Ref<engine::GameObject> t;      // success mark

  void Start() override;
  void OnDisable() override;
  void btn();
  void endMove();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv147>& c);

 private:
  int joined_ = 0;
};

}  // namespace levels
