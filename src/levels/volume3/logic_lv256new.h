#pragma once
// Level 256, the door design: any landing of a framework drag piece takes the key away and swaps the closed
// door `d1` for the open one `d2`; the button swaps the picture `tz1` for `tz2`. A framework tap logic on what
// this shows ends the level.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv256new : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> tz1, tz2;  // the picture the button swaps
  engine::Ref<engine::GameObject> d1, d2;    // the door closed and open
  engine::Ref<engine::GameObject> key;

  void btn();
  static void describe(engine::ClassBuilder<LogicLv256new>& c);

 protected:
  void onDrop() override;
};

}  // namespace levels
