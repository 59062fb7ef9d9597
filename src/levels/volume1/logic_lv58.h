#pragma once
// A tap turns the object. Level 58: a quarter turn and back; while it is turned the piece of dm snaps onto
// endP when dropped there. Level 70: half a turn, with son turning the other way (it keeps its own
// orientation); then eight appears and the level is won. Level 97: half a turn, then the win.
#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv58 : public engine::Component {
 public:
  bool isLv70 = false, isLv97 = false;
  engine::Ref<engine::GameObject> son;    // level 70: turned the other way
  engine::Ref<engine::GameObject> eight;  // level 70: shown after the turn
  engine::Ref<engine::GameObject> t;      // success mark
  bool isNeedT = false;
  engine::Ref<engine::GameObject> endP;   // level 58: the target given to dm while turned
  engine::Ref<framework::DragMove> dm;
  inline static bool end = false;  // the half turn has been done

  void OnEnable() override { end = false; }
  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv58>& c);

 private:
  void quarterTurn();
  void halfTurn();
  void succeed();
  bool y = false;  // turned a quarter
};

}  // namespace levels
