#pragma once
// A bulb of level 34, dragged by the DragMove beside it. Taken out of the lamp (released outside the
// lamp area) while its own light is the only one off, it wins the level.
#include "engine/reflect.h"
#include "levels/volume1/logic_lv34.h"

namespace levels {

class LogicLv34Drag : public engine::Component {
 public:
  int index = 1;  // the light this bulb belongs to, 1 to 3
  engine::Ref<LogicLv34> l;
  engine::Ref<engine::GameObject> t;

  void ToWin();
  void Update(float dt) override;
  static void describe(engine::ClassBuilder<LogicLv34Drag>& c);

 private:
  bool releasedOverBulb() const;
  bool outOfLamp() const;
  bool won_ = false;
};

}  // namespace levels
