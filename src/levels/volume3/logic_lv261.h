#pragma once
// Level 261: three buttons of the living room toggle the phone, the remote and the television. Switching the
// television hides the remote as well, but leaves the remote's own switch where it was, so the next press on the
// remote may only flip it back. What finally wins is a tap logic on one of the objects these switches show.
#include "engine/reflect.h"

namespace levels {

class LogicLv261 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tv;     // the television
  engine::Ref<engine::GameObject> ykq;    // the remote
  engine::Ref<engine::GameObject> phone;  // the phone

  void btnPh();
  void btnYkq();
  void btnTv();
  static void describe(engine::ClassBuilder<LogicLv261>& c);

 private:
  bool isTv = false;
  bool isYkq = false;
  bool isPh = false;
};

}  // namespace levels
