#pragma once
// Level 244: a heavy wheel with two grips. While both grips are held, two fingers twisting the wheel (the upper
// finger one way, the lower one the other) turn it half round; then `box` glides to `endp` and the level is won.
// A twist also counts when one finger holds its grip still and the other pushes sideways: a mouse and a
// resting second finger can make that one, where two fingers moving at once are out of a desktop's reach.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv244 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> box;   // glides to its place once the wheel has turned
  engine::Ref<engine::GameObject> endp;  // the box's place
  engine::Ref<engine::GameObject> t;     // success mark

  void D1() { d1 = true; }
  void U1() { d1 = false; }
  void D2() { d2 = true; }
  void U2() { d2 = false; }
  // A pull on one grip alone: the heavy wheel gives a few degrees and springs back.
  void Budge();
  void Update(float dt) override;
  unsigned pointerHandlers() const override { return engine::kHandlesDown; }
  void OnPointerDown(const engine::PointerEvent& e) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv244>& c);

 private:
  void rememberTouches();
  // +180 or -180 for a twist between the old and the current positions, 0 for any other movement.
  float twistAngle() const;
  void turn(float degrees);

  engine::Vec2 old1_, old2_;
  bool isAct = false;
  bool budging_ = false;
  bool d1 = false, d2 = false;
};

}  // namespace levels
