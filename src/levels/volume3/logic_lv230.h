#pragma once
// A piece is dragged past another while a second finger holds a control. The hold lifts the piece's box
// (dm.isNeedMaxMin off); without it the drag is held back at the box's left edge, which means the other piece
// noticed: it dashes off to the left and the level starts over. The piece counts as past once the local x of
// `c` is left of `cbad`'s while the hold lasts.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv230 : public engine::Component {
 public:
  engine::Ref<framework::DragMoveBase> dm;  // the piece that is dragged
  engine::Ref<engine::GameObject> c;        // where the dragged piece is read from
  engine::Ref<engine::GameObject> cbad;     // the piece to get past
  engine::Ref<engine::GameObject> t, f;     // success and failure marks
  engine::Ref<engine::GameObject> held;     // optional: shown while the hold is on, so the player sees it took

  static constexpr float kDashX = -1000;     // local x cbad dashes off to
  static constexpr float kDashSeconds = 2;
  static constexpr float kLoseDelay = 1.5f;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float) override;
  void d();  // the hold control is pressed
  void u();  // and let go
  void lose();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv230>& c);

 private:
  void stopDrag();
  bool isDone = false;    // the hold is on
  bool decided_ = false;  // won or lost: later frames and clamps do nothing
  int joined_ = 0;
};

}  // namespace levels
