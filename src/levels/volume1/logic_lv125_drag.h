#pragma once
// Something that keeps its eye on the finger: while the finger drags this object, `sz` turns to face it (and
// with moveWithFinger the object itself goes along with the finger, as a lure the eye follows).
// Let go while it faces up or to the right, away from what it was guarding, and the piece it kept in check
// comes out (`kid` appears, `kidHidden` goes) with its DragMove now aimed at `endP`, so a drop there snaps on
// (and the DragMove's own settings decide the win). Once it has looked away it stays that way.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv125Drag : public engine::Component {
 public:
  inline static bool end = false;             // the piece is out
  engine::Ref<engine::GameObject> sz;         // turns to face the finger; its up axis is the way it faces
  engine::Ref<engine::GameObject> kid;        // shown when it looks away
  engine::Ref<engine::GameObject> kidHidden;  // the piece before it comes out, hidden then
  engine::Ref<engine::GameObject> endP;       // the goal handed to dm
  engine::Ref<framework::DragMove> dm;        // the DragMove of kid
  bool moveWithFinger = false;                // the dragged object follows the finger

  void Start() override { end = false; }
  unsigned pointerHandlers() const override { return engine::kHandlesDown | engine::kHandlesDrag | engine::kHandlesUp; }
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent&) override { Up(); }
  void Up();
  static void describe(engine::ClassBuilder<LogicLv125Drag>& c);

 private:
  bool facesAway() const;
  void keepInsideParent();
  engine::Vec3 grab_;  // finger minus object at the press, world units
};

}  // namespace levels
