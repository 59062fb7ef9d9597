#pragma once
// Something too heavy for one finger: it moves only while two fingers are down, by their mean movement,
// and is pushed away for good once it lies more than 250 units from where it stood; a shorter push lets it
// slide back. A one-finger drag, or two fingers pulling apart, only make it rock in place.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv121Drag : public engine::Component {
 public:
  engine::Ref<engine::GameObject> t;  // success mark
  engine::Vec3 oriP;                  // local position when the level starts

  static constexpr float kPushDistance = 250;  // local units from oriP that count as pushed away
  static constexpr float kSlideBackSeconds = 0.5f;

  void Start() override;
  void Update(float dt) override;
  unsigned pointerHandlers() const override { return engine::kHandlesDown | engine::kHandlesDrag | engine::kHandlesUp; }
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void EnableButton() { setHitTestable(true); }
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv121Drag>& c);

 private:
  void setHitTestable(bool on);
  void wobble();

  int finger_ = -1;       // the finger that holds the object, -1 while none does
  bool end_ = false;
  bool wobbling_ = false;
  engine::Tween slide_;   // the slide back to oriP
};

}  // namespace levels
