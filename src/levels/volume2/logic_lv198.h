#pragma once
// Level 198: each shake of the phone drops the next of three items (a1, a2, a3, in that order) from above, and
// the catcher `lz`, slid along the ground by the player's framework drag, must be under it. A caught item drops
// into the catcher; the third one caught wins. An item that misses falls to the ground and the level restarts.
// A shake is a jolt of the device's acceleration; a new one only counts once the phone has been still for a
// moment, so one long shake drops one item.
#include "engine/math.h"
#include "engine/reflect.h"

namespace framework {
class DragMoveBase;
}

namespace levels {

class LogicLv198 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lz;        // the catcher
  engine::Ref<framework::DragMoveBase> dm;   // the drag that moves it
  engine::Ref<engine::GameObject> a1, a2, a3;
  engine::Ref<engine::GameObject> t, f;      // success and failure marks
  bool act = false;   // an item is falling
  bool test = false;  // counts as one shake on the next frame

  // Change of the device's acceleration between two frames, in units of gravity, that is a shake.
  static constexpr float kShake = 0.8f;

  void Start() override;
  void Update(float dt) override;
  void testbtn() { test = true; }
  void FalseAct() { act = false; }
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv198>& c);

 private:
  void drop();
  engine::GameObject* item(int k) const;

  int i = 0;  // the next item
  engine::Vec3 previousAcc, currentAcc;
  float dAcc = 0;
  bool haveReading_ = false;
  float stillFor_ = 1;  // seconds since the last jolt
};

}  // namespace levels
