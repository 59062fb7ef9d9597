#pragma once
// A chase: two runners head along their paths for runSeconds (5 s unless the template says otherwise). The
// shovel digs a hole in the front runner's way and lets the level's drag cover it (dragged there, or tapped once
// the hole is dug); if the covered hole is waiting when he gets there, he drops into it.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv136 : public framework::DragMoveDropListener {
 public:
  engine::Ref<framework::DragMove> dm;   // what covers the hole
  engine::Ref<engine::GameObject> caoEndp;  // where the cover goes once there is a hole
  engine::Ref<engine::GameObject> dong;     // the hole
  engine::Ref<engine::GameObject> jc, xt;   // the chaser and the one chased
  engine::Ref<engine::GameObject> jcEndp, xtEndp;
  engine::Ref<engine::GameObject> t, f;
  float runSeconds = 5;

  void Start() override;
  void TieQiao();
  void CaoBtn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv136>& c);

 private:
  void onDrop() override;
  void arrived();
  void covered();
  bool done = false;
};

}  // namespace levels
