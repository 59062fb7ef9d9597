#pragma once
// One of the two hold points of a ClickTwoPointToPass level: a finger going down holds it, and a finger
// lifted before the level is won gives the failure feedback.
#include "engine/reflect.h"
#include "framework/click_two_point_to_pass.h"

namespace levels {

class LogicLv24 : public engine::Component {
 public:
  engine::Ref<framework::ClickTwoPointToPass> ct;
  bool is1 = false;                  // this is point 1 (else point 2)
  engine::Ref<engine::GameObject> f;  // failure mark, optional

  unsigned pointerHandlers() const override { return engine::kHandlesDown | engine::kHandlesUp; }
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  static void describe(engine::ClassBuilder<LogicLv24>& c);

 private:
  int point() const { return is1 ? 1 : 2; }
};

}  // namespace levels
