#pragma once
// A swipe across a door opens it. Level 30 slides it open to the right; level 176 lowers its drawbridge only
// for a swipe that is mostly downwards, and an optional `rider` then crosses it to `riderTo` before the win;
// level 298 only opens it downwards, leaving the win to the level's other logic. Levels 176 and 298 ignore a
// swipe that starts too far from the door. On level 176 a tap, or a push or sideways swing the drawbridge
// does not open to, only makes it creak and sway on its chains.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv30 : public engine::Component {
 public:
  bool isLv176 = false;
  bool isLv298 = false;
  engine::Ref<engine::Image> door;  // the closed door
  engine::Ref<engine::GameObject> open;
  engine::Ref<engine::GameObject> rider;    // level 176: crosses the lowered bridge
  engine::Ref<engine::GameObject> riderTo;  // to here, the gate

  void ToWin();

  unsigned pointerHandlers() const override { return engine::kHandlesDown | engine::kHandlesUp; }
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  static void describe(engine::ClassBuilder<LogicLv30>& c);

 private:
  void openDoor();
  void lowerDrawbridge(bool downwards);
  void rattleChains();

  engine::Vec3 v;    // where the finger went down, in world units
  bool ret = false;  // the finger went down too far from the door: its release is ignored
};

}  // namespace levels
