#pragma once
// Level 253: a button that flashes: each press hides the picture `cz` and shows `cz2` for 0.3 s. The third
// finished press leaves the button dead, shows `zs` and takes the piece `dm1` away. The first landing of any drag
// piece fixes `dm1` and `dm2` where they are; the second hides `zs` and `t1`, shows `t2` and wins.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv253 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<framework::DragMoveBase> dm1, dm2;
  engine::Ref<engine::GameObject> zs;      // shown by the third press
  engine::Ref<engine::GameObject> t1, t2;  // the picture before and after the second landing
  engine::Ref<engine::Image> cz;           // hidden while the button flashes
  engine::Ref<engine::GameObject> cz2;     // shown while it flashes
  engine::Ref<engine::GameObject> t;       // success mark (may be left empty)
  // Optional: looks[k] is shown, the others hidden, once k presses have finished (looks[0] before any press).
  std::vector<engine::Ref<engine::GameObject>> looks;

  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv253>& c);

  static constexpr float kFlashSeconds = 0.3f;
  static constexpr int kPressesToReveal = 3;

 protected:
  void onDrop() override;

 private:
  void endFlash();
  void showCz(bool shown);
  void showLook();

  int i = 0;           // landings
  int i2 = 0;          // finished presses
  bool isAct = false;  // the button is busy (for good after the third press)
};

}  // namespace levels
