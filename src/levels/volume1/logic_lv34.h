#pragma once
// Three switches and three lights: each switch leaves exactly one light off (switch 1 light 3, switch 2
// light 1, switch 3 light 2). Level 34 lets a bulb be taken out only while its light is the one that is off
// (LogicLv34Drag); level 118's button completes the lights when exactly one is off, and buzzes otherwise.
#include "engine/reflect.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace levels {

class LogicLv34 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> d1, d2, d3;  // the lights, shown while on
  bool l1 = false, l2 = false, l3 = false;     // light k is on
  engine::Ref<engine::Image> b1, b2, b3;       // the switches
  engine::SpriteRef b_0;                       // a pressed switch
  engine::SpriteRef b_1;                       // a released switch
  engine::Ref<engine::GameObject> t;

  void Btn(int switchNumber);
  void BtnLv118();
  void ToWin();
  // Light k (1 to 3) is off and the other two are on.
  bool onlyLightOff(int k) const;
  static void describe(engine::ClassBuilder<LogicLv34>& c);

 private:
  bool& lit(int k);
  void setLight(int k, bool on);
};

}  // namespace levels
