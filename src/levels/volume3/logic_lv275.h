#pragma once
// Level 275, the high five: the power needle `line` sweeps up and down its gauge (local y -115 to 115, `time` s a
// sweep); a tap stops it and the hand swings up to the friend's palm (local y 90). Only a needle stopped in the
// top band (above 88) gives the fast slap that cheers the friend up (`g1` gives way to `g2`); a weaker swing is
// slower the lower the needle stood, and the level starts over.
#include "engine/reflect.h"
#include "engine/tween.h"

namespace levels {

class LogicLv275 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hand, line;
  engine::Ref<engine::GameObject> g1, g2;  // the friend before and after the high five
  float time = 1.2f;
  engine::Ref<engine::GameObject> t, f;  // success and failure marks

  void Start() override;
  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv275>& c);

  static constexpr float kSweepTop = 115;
  static constexpr float kStrongAbove = 88;
  static constexpr float kMediumAbove = 35;
  static constexpr float kPalmY = 90;

 private:
  void swing(float seconds, bool strong);

  engine::Tween tt;
  bool stopped_ = false;
};

}  // namespace levels
