#pragma once
// Level 193: an object `p`, moved by the player through another logic of the template, is slid over three marks.
// Each mark it reaches (within 0.35 world units, along the whole way it went since the last frame, so a quick
// swipe does not skip one) hides j1/j2/j3 and shows j11/j22/j33 instead, once, with a little sound. The win comes
// from the template's other logic.
#include <array>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv193 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> p;               // the object slid over the marks
  engine::Ref<engine::GameObject> p1, p2, p3;      // the marks
  engine::Ref<engine::GameObject> j1, j2, j3;      // hidden when their mark is reached
  engine::Ref<engine::GameObject> j11, j22, j33;   // shown instead

  void Start() override;
  void Update(float dt) override;
  static void describe(engine::ClassBuilder<LogicLv193>& c);

 private:
  void reach(int k);
  std::array<bool, 3> reached_{};
  engine::Vec3 last_;
};

}  // namespace levels
