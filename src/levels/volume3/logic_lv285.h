#pragma once
// Level 285: two fingers spreading apart grow `ttt` from its first size to full size in half a second, once;
// a piece dropped on its place (any accepted DragMoveBase drop) counts as landed. Both done, in either order,
// win. The spread counts only while the logic's own object still has its first scale.
#include "engine/reflect.h"
#include "framework/finger_span.h"
#include "engine/ui.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv285 : public framework::DropListener<framework::DragMoveBase> {
 public:
  engine::Ref<engine::GameObject> ttt;  // grown by the spread
  engine::Ref<engine::GameObject> t;    // success mark

  void Awake() override;
  void Update(float dt) override;
  unsigned pointerHandlers() const override { return engine::kHandlesDown; }
  void OnPointerDown(const engine::PointerEvent& e) override;
  void endMove();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv285>& c);

 protected:
  void onDrop() override { endMove(); }

 private:
  void grow();
  void win();
  framework::FingerSpan span_;
  engine::Vec3 firstScale_{1, 1, 1};
  bool isAct = false;    // the spread has been made
  bool endmove = false;  // the piece has landed
  bool end_ = false;
};

}  // namespace levels
