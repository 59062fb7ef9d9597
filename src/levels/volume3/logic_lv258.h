#pragma once
// Level 258: seven presses of one button in the rhythm short, short, short, long, long, short, short. A press
// held 0.5 s or more is long. Each right press lights its own object of `gs`; the seventh wins, a press of the
// wrong length restarts the level.
#include <vector>

#include "engine/reflect.h"

namespace levels {

class LogicLv258 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> gs;  // gs[k] lights up for the (k + 1)-th right press
  engine::Ref<engine::GameObject> t;                // success mark
  engine::Ref<engine::GameObject> f;                // failure mark

  void d();  // the finger goes down on the button
  void u();  // and comes up again
  void Update(float dt) override;
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv258>& c);

  static constexpr int kPresses = 7;
  static constexpr float kLongSeconds = 0.5f;

 private:
  static bool mustBeLong(int press) { return press == 4 || press == 5; }

  int index = 0;      // presses begun
  bool b = false;     // a press is being timed
  float time = 0;     // how long it has lasted
  bool decided = false;
};

}  // namespace levels
