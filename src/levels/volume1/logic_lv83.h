#pragma once
// Four spots in two facing pairs (0 with 3, 1 with 2). The level's piece is dropped on one spot and stays
// there; then a tap marks another. A facing pair wins; spots 0 and 1 together make the level mark spot 2
// itself and wait for another tap; any other pair restarts the level.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv83 : public framework::DragMoveLv83Logic {
 public:
  std::vector<engine::Ref<engine::Image>> ss;  // the marks of the four spots
  engine::Ref<engine::Image> t1, t2, t3;       // pictures the outcomes light up
  engine::Ref<framework::DragMove> dm;
  engine::Ref<engine::GameObject> t, f;         // success and failure marks

  void Start() override;
  void OnDisable() override;
  void btn(int index);
  void fc();
  void fc2();
  void ShowFalse();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv83>& c);

 private:
  void end();
  bool marked(int spot) const { return spot >= 0 && spot < static_cast<int>(bs.size()) && bs[spot]; }
  int joined_ = 0;
};

}  // namespace levels
