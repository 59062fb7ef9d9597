#pragma once
// Level 61: walk the dog right with the left, right and jump buttons. The gap in the middle of the ground
// swallows a dog that walks into it, unless the cover has been dropped over it; past local x 280 the dog
// reaches its goal.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"
#include "levels/volume1/walker.h"

namespace levels {

class LogicLv61Dog : public framework::DragMoveDropListener, public Walker<LogicLv61Dog> {
 public:
  engine::Ref<engine::GameObject> tru, fal;
  engine::Ref<framework::DragMove> dm;  // the cover's drag

  LogicLv61Dog() : Walker(true) {}
  void Start() override;
  void Update(float dt) override;
  void Jump();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv61Dog>& c);

 private:
  void onDrop() override;
  bool overUncoveredGap() const;
  void fall();
  void land();
  void landed();
  bool t = false;  // the gap is covered
};

}  // namespace levels
