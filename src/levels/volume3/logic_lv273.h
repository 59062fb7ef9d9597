#pragma once
// Level 273: two landings make one thing of three. The first landing (`xian` dropped onto `ct2`) fastens
// `xian` to `ct2`, which carries it from then on, and gives `ct2` the target `ct1`; the second landing (`ct2`
// on `ct1`) hides `ct2` and shows `ct12`, the finished thing. The button `btn` puts `ct2` at `ct2p` and hides
// `ct1`.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv273 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> ct1;           // the second target
  engine::Ref<framework::DragMoveBase> ct2;      // carries xian after the first landing
  engine::Ref<engine::GameObject> ct2p;          // where the button puts ct2
  engine::Ref<framework::DragMoveBase> xian;     // fastened to ct2 by the first landing
  engine::Ref<engine::GameObject> ct12;          // shown at the second landing
  engine::Ref<engine::GameObject> t;             // success mark

  void endMove();
  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv273>& c);

 protected:
  void onDrop() override { endMove(); }

 private:
  int i = 0;
};

}  // namespace levels
