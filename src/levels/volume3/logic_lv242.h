#pragma once
// Levels 242 and 269: a gear train with one gear missing. The four gears of the train's start always turn; a
// drop completes the train (any accepted DragMoveBase landing), after which the last gear `clMain` turns too
// and the template's machinery lets the ball roll away. The level is won once the ball has dropped below
// local y -100.
// Level 269's missing gear starts on the game's settings button: the button stops taking presses while the
// gear covers it, so a drag that starts there takes the gear, and works again once the gear is moved off.
// The gear there is drawn at the button's size and grows to its full size when it lands in the train; `bare269`
// (the button's tile without its gear) is laid over the button under it, so taking the gear leaves the tile bare.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv242 : public framework::DragMoveBaseDropListener {
 public:
  bool isLv269 = false;
  engine::Ref<engine::GameObject> cl269;        // level 269: the gear that starts on the settings button
  engine::Ref<engine::GameObject> bare269;      // level 269: the settings tile without its gear
  engine::Ref<engine::GameObject> hide269;      // level 269: hidden when the ball is down
  engine::Ref<engine::GameObject> discover269;  // level 269: shown when the ball is down
  engine::Ref<engine::GameObject> cl1, cl2, cl3, cl4;  // gears that always turn
  engine::Ref<engine::GameObject> clMain;              // turns once the train is complete
  bool pass = false;                                   // the train is complete
  engine::Ref<engine::GameObject> ball;
  engine::Ref<engine::GameObject> t;  // success mark

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;
  void endDrag();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv242>& c);

 protected:
  void onDrop() override { endDrag(); }

 private:
  void blockSettings(bool blocked);
  void carryOntoSettings(engine::GameObject* obj);
  engine::Ref<engine::GameObject> settings_;
  bool end = false;
};

}  // namespace levels
