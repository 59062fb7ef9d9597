#pragma once
// Level 263, the harbour variant: a quick double tap fells the tree into a log; the first landing straps the load
// onto the log and gives the log its way to the boat; the second landing puts the log on board and the boat sails
// off, rocking between its two pictures, until it is out of sight.
#include "engine/reflect.h"
#include "engine/task.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv263 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> tree;
  engine::Ref<engine::GameObject> woodLp;       // where the log appears
  engine::Ref<framework::DragMoveBase> wood;    // the log
  engine::Ref<engine::GameObject> woodEndp;     // the log's second target
  engine::Ref<framework::DragMoveBase> lb;      // loaded onto the log
  engine::Ref<engine::GameObject> h;            // the boat
  engine::Ref<engine::GameObject> h1, h2;       // the boat's two frames
  engine::Ref<engine::GameObject> t;

  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv263>& c);

  // Wide enough for an unhurried thumb: players who mean "chop, chop" leave up to about half a second between taps.
  static constexpr float kDoubleTapSeconds = 0.5f;
  static constexpr float kSailSeconds = 2.0f;
  static constexpr float kSailToX = 900.0f;
  static constexpr float kFrameSeconds = 0.2f;

 protected:
  void onDrop() override;

 private:
  void closeWindow() { b = false; }
  void sail();
  engine::Task rock();
  bool b = false;   // the double-tap window is open
  int ii = 0;       // landings
  bool sailing_ = false;
};

}  // namespace levels
