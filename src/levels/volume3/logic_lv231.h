#pragma once
// A landing of any framework drag piece sends `n` gliding onto `endp`; when it gets there the level is won.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv231 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> n;     // what glides
  engine::Ref<engine::GameObject> endp;  // where it glides to
  engine::Ref<engine::GameObject> t;     // success mark

  static constexpr float kGlideSeconds = 1;

  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv231>& c);

 protected:
  void onDrop() override;

 private:
  void arrived();
  bool gliding_ = false;  // a landing while it is already on its way changes nothing
};

}  // namespace levels
