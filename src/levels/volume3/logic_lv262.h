#pragma once
// Level 262: four objects must each be raised past their line. Every frame the logic shows the low or the high
// pictures of the first, second and fourth object, and shows `right` exactly while all four are high.
#include "engine/reflect.h"

namespace levels {

class LogicLv262 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> t1, t2, t3, t4;  // watched
  engine::Ref<engine::GameObject> w111, w112, w121, w122;  // t1 low (w11x) and high (w12x)
  engine::Ref<engine::GameObject> w211, w212, w221, w222;  // t2 low and high
  engine::Ref<engine::GameObject> w311, w312, w321, w322;  // t4 low and high
  engine::Ref<engine::GameObject> right;                   // all four in place

  void Update(float dt) override;
  static void describe(engine::ClassBuilder<LogicLv262>& c);

  static constexpr float kLine1 = 98, kLine2 = 99, kLine3 = 230, kLine4 = 220;
};

}  // namespace levels
