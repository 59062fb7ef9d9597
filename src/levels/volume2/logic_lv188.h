#pragma once
// One drag must be done before the go button: once the framework drag `dm` has ended on its target, the button
// sends `tz2` (shown in place of `tz1`) to `tz2endp` and swaps `jz1` for `jzendp`; pressed before the drop, it
// sends `tz2` to `hlb` and the level starts over. After the drop `hlb` carries `tz2` off, both shrinking into
// the distance, and the dropped object rides along on `tz2`.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv188 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<framework::DragMoveBase> dm;
  engine::Ref<engine::GameObject> jz1, jzendp;  // the goal before and after the arrival
  engine::Ref<engine::GameObject> tz1, tz2;     // what the button sends, at rest and on its way
  engine::Ref<engine::GameObject> tz2endp;      // where it goes after the drop
  engine::Ref<engine::GameObject> hlb;          // shown by the button; where it goes without the drop
  engine::Ref<engine::GameObject> f;            // failure mark
  engine::Ref<engine::GameObject> t;            // success mark

  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv188>& c);

 protected:
  void onDrop() override;

 private:
  void delivered();
  void refused();
  bool moved = false;
  bool sent_ = false;
};

}  // namespace levels
