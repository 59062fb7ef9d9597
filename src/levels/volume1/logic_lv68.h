#pragma once
// Two hold areas that must be held together and then let go, and decoy buttons beside them. Letting one area
// go before the other is held, or touching a decoy, lights a decoy picture and restarts the level; the second
// release after both were held wins.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv68 : public engine::Component {
 public:
  inline static LogicLv68* instance = nullptr;
  engine::Ref<engine::Image> w1img, w2img;  // the hold areas
  engine::Ref<engine::Image> b1img, b2img;  // the pictures the failures light up
  engine::Ref<engine::GameObject> _false, t;
  bool click = false;  // a decoy button is being pressed

  void Start() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void w1d();
  void w2d();
  void w1u();
  void w2u();
  void f1();
  void f2();
  void ShowFalse();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv68>& c);

 private:
  void press(engine::Image* area, bool& held);
  // Returns true when this release ends the level.
  bool release(engine::Image* area, bool& held, bool otherHeld, void (LogicLv68::*failure)());
  void fail(engine::Image* picture);

  bool w1 = false, w2 = false;
  bool win = false;      // one area was let go while the other was held
  bool decided = false;  // the outcome is final: releases of fingers still down change nothing
};

}  // namespace levels
