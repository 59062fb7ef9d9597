#pragma once
// Watches two things while a rope end is dragged: once they come within 80 units of each other the scene
// changes to its solved picture and the level is won. With winOnTouch they also win by coming together while
// no rope end is dragged (the thing brought to the one on the rope).
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv133 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> a, b;    // share a parent: their local positions are compared
  engine::Ref<engine::GameObject> g1, g2;  // the scene before and after
  bool end = false;
  bool winOnTouch = false;

  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv133>& c);
};

}  // namespace levels
