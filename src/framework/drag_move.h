#pragma once
// The older drag component, with the switches of a few levels. Shared drag fields: DragLogic (drag_move_base.h).
#include <vector>

#include "engine/task.h"
#include "framework/drag_move_base.h"

namespace framework {

// What DragMove needs from the level 36 drag logic, which derives from this and sits next to the DragMove
// that refers to it. Every drop is handed to it first (it takes no pointer events of its own); when a drop
// solves the level it sets dontMoveToOri, and the DragMove leaves the object where it lies.
class DragMoveLv36Logic : public engine::Component {
 public:
  bool dontMoveToOri = false;
  virtual void dropped() = 0;
};

// The level 83 logic derives from this: a drop onto one of its spots (the entries of the DragMove's endPs)
// sets the flag of that spot and clears the others.
class DragMoveLv83Logic : public engine::Component {
 public:
  std::vector<bool> bs;
};

class DragMove : public DragLogic {
 public:
  inline static DropHandlers EndDrogToDo;        // after an accepted drop
  inline static DropHandlers EndDrogUnmoveToDo;  // as soon as a drop is found on the goal, before any glide
  inline static int lv73count = 0;               // objects settled in level 73; cleared when a DragMove starts

  bool isLv73 = false;
  bool lv73 = false;  // settled and locked (level 73)
  bool isLv29 = false;
  engine::Ref<DragMoveLv83Logic> logicLv83;
  bool isLv84 = false;
  engine::Ref<DragMoveLv36Logic> lv36;
  bool isNeedMoveToEndThenDes = false;

  void Start() override;
  static void describe(engine::ClassBuilder<DragMove>& c);

 protected:
  void press(const engine::PointerEvent& e) override;
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;

 private:
  void judgeDrop();
  void settle();
  void markSpot(int entry);
  engine::Task backUnlessLv36Solved();
};

using DragMoveDropListener = DropListener<DragMove>;

}  // namespace framework
