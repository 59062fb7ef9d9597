#pragma once
// Level 257: two fingers pinching together shrink the logic's object to 0.4; once it is small, turning the
// phone upside down lets it rise to local y 310 (out through a narrow opening) and wins. Turning the phone
// before the pinch, or spreading the fingers, does nothing.
#include "engine/math.h"
#include "engine/reflect.h"
#include "framework/finger_span.h"

namespace levels {

class LogicLv257 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> t;  // success mark

  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv257>& c);

  static constexpr float kShrunkScale = 0.4f;
  static constexpr float kRiseToY = 310;

 private:
  void followPinch();
  void rise();

  framework::FingerSpan span_;
  bool isAct = false;  // the pinch was seen
  bool isS = false;    // the object has shrunk
  bool end = false;
};

}  // namespace levels
