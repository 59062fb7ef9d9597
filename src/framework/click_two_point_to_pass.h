#pragma once
// Two points held at once. Each point's own TwoPointHold reports its finger going down and up.
#include "engine/reflect.h"

namespace framework {

class ClickTwoPointToPass : public engine::Component {
 public:
  bool btn1 = false, btn2 = false;
  engine::Ref<engine::GameObject> hide1, hide2;
  bool pass = false;
  engine::Ref<engine::GameObject> _true;
  bool isNeedShowObj = false;
  engine::Ref<engine::GameObject> showObj;

  // Point 1 or 2 went down or lifted.
  void setHeld(int point, bool held);
  void Update(float) override;
  void ToWin();
  static void describe(engine::ClassBuilder<ClickTwoPointToPass>& c);
};

// The pointer handler of one point: bind its event trigger's down and up to d and u.
class TwoPointHold : public engine::Component {
 public:
  engine::Ref<ClickTwoPointToPass> logic;
  int point = 1;
  engine::Ref<engine::GameObject> released;  // shown while this point is not held (the button's raised look)
  void d();
  void u();
  static void describe(engine::ClassBuilder<TwoPointHold>& c);

 private:
  void hold(bool held);
};

}  // namespace framework
