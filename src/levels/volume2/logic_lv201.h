#pragma once
// Level 201: after a 3-2-1 countdown `hc` drops (to local y -1000 over 1.2 s) and the button must be pressed
// while it is between local y -500 and -90. Each press shows `d2` and `d3` instead of `d1` for a moment (the
// button goes down, a flash). Presses during the countdown only try the button out; once the drop has begun
// there is one shot, and a press outside the window spends it. The drop ending uncaught starts the level over.
#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv201 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> u1, u2, u3;  // u2, u3 hidden and u1 shown when the drop begins
  engine::Ref<engine::GameObject> d1, d2, d3;  // the button up; the button down and its flash
  engine::Ref<engine::GameObject> hc;          // what drops
  engine::Ref<engine::Text> text;              // the countdown
  engine::Ref<engine::GameObject> tru, fal;    // success and failure marks

  void Start() override;
  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv201>& c);

 private:
  engine::Task countdown();
  void drop();
  void dropEnded();
  void release();
  bool inWindow() const;
  engine::Tween fall_;
  bool falling_ = false;
  bool shotSpent_ = false;
  bool end_ = false;
};

}  // namespace levels
