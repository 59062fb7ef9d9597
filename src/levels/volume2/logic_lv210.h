#pragma once
// Two buttons that stay down once pressed; when both are down, in either order, a third thing appears.
// What the third thing does is up to the rest of the level.
#include "engine/reflect.h"

namespace levels {

class LogicLv210 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> b11, b12;  // button 1 up and down
  engine::Ref<engine::GameObject> b21, b22;  // button 2 up and down
  engine::Ref<engine::GameObject> j1, j2;    // hidden as their button goes down
  engine::Ref<engine::GameObject> b3;        // shown when both are down

  void btn1();
  void btn2();
  static void describe(engine::ClassBuilder<LogicLv210>& c);

 private:
  bool b1 = false, b2 = false;  // button 1 and button 2 pressed
};

}  // namespace levels
