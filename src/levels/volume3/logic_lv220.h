#pragma once
// Level 220: four track switches set by taps (switch 4 turns through four ways, the others two), then the ball is
// sent from its tee down the track. It rolls from point to point along the way the switches make; only one
// setting of all four brings it into the goal, every other one ends in a trap or off the track, and the level
// starts over.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv220 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> p1_1, p1_2, p2_1, p2_2, p3_1, p3_2;  // switches 1 to 3, each way
  engine::Ref<engine::GameObject> p4_1, p4_2, p4_3, p4_4;              // switch 4, each way
  engine::Ref<engine::GameObject> p1_1b, p1_2b;                        // where switch 1's two ways begin
  engine::Ref<engine::GameObject> p2_1b, p2_2b, p3_1b, p3_2b, p4_1b;   // waypoints
  engine::Ref<engine::GameObject> d1b, d2b, d3b, d4b;                  // dead ends
  engine::Ref<engine::GameObject> ballIn, ballOut;                     // the goal and the way off the track
  engine::Ref<engine::GameObject> ball;
  engine::Ref<engine::GameObject> t, f;  // success and failure marks

  void btn1();
  void btn2();
  void btn3();
  void btn4();
  void GoBtn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv220>& c);

 private:
  void showSwitches();
  std::vector<engine::GameObject*> route(bool& reachesGoal) const;
  void hop(std::vector<engine::GameObject*> points, size_t next, bool reachesGoal);
  void arrive(bool reachesGoal);
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1;
  bool going_ = false;
};

}  // namespace levels
