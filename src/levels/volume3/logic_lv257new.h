#pragma once
// Level 257, the level-crossing design: a button sends the car off (5 s to local x 340); the barrier `q1` must
// be held up while the car is in the middle stretch (local x between -150 and 150), or the car crashes into it:
// it stops there, the barrier gives way to the crash picture of that side, and the level starts over.
#include "engine/reflect.h"
#include "engine/tween.h"

namespace levels {

class LogicLv257new : public engine::Component {
 public:
  engine::Ref<engine::GameObject> car;
  engine::Ref<engine::GameObject> q1;      // the barrier
  engine::Ref<engine::GameObject> ql, qr;  // the crash, left or right of the middle
  engine::Ref<engine::GameObject> t, f;    // success and failure marks

  void btn();  // sends the car off, once
  void d() { b = true; }
  void u() { b = false; }
  void Update(float dt) override;
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv257new>& c);

  static constexpr float kDriveToX = 340;
  static constexpr float kDriveSeconds = 5;
  static constexpr float kMiddleHalfWidth = 150;

 private:
  void crash();

  bool start = false;
  bool b = false;  // the barrier is held up
  bool end = false;
  engine::Tween tw;
};

}  // namespace levels
