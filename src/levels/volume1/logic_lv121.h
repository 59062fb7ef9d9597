#pragma once
// Shaking the phone. In level 121 a button must be held down while the phone is shaken: a shake while it is
// held wins, a shake without it is the wrong move and restarts the level. Level 184 only swaps two objects
// on every shake (another logic decides), and level 208 counts any shake as held, so the first shake wins.
#include "engine/math.h"
#include "engine/reflect.h"

namespace levels {

class LogicLv121 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> g1;  // the scene before the shake
  engine::Ref<engine::GameObject> g2;  // after a good shake
  engine::Ref<engine::GameObject> g3;  // after a shake without the button held
  engine::Ref<engine::GameObject> t, f;
  bool isLv184 = false, isLv208 = false;
  float winDelay = 0.8f;  // seconds from the winning shake to the win view, time to see what the shake did

  // Change of the device's acceleration between two frames, in units of gravity, that is a shake.
  static constexpr float kShake = 0.8f;

  void Start() override;
  void Update(float dt) override;
  void d() { b = true; }   // the button goes down
  void u() { b = false; }  // and comes up
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv121>& c);

 private:
  void shaken();

  engine::Vec3 previousAcc;  // the acceleration of the previous frame
  bool haveReading_ = false;
  bool b = false;            // the button is held
  bool end = false;
};

}  // namespace levels
