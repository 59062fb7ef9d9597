#pragma once
// Level 274: won once the two watched objects `g1` and `g2` come within 0.5 world units of each other, however
// the template moves them; the win is reported once, 1 s after they meet.
#include "engine/reflect.h"

namespace levels {

class LogicLv274 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> g1, g2;  // the two that must meet
  engine::Ref<engine::GameObject> t;       // success mark

  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv274>& c);

 private:
  bool met_ = false;
};

}  // namespace levels
