#pragma once
// A piece of the coffee corner (the cup, the water, or the third piece): dragged onto its place it settles
// there and reports to the level's LogicLv108, which decides by the order of the three whether the drink
// lands in the cup or on the counter. While a piece is held the wide scene does not pan.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv108;

class LogicLv134Drag : public framework::LevelDrag {
 public:
  inline static bool isMoving = false;  // a piece is held

  bool isCup = false;
  bool isWater = false;  // neither: the third piece
  engine::Ref<LogicLv108> lv108;
  engine::Ref<engine::GameObject> placed;  // shown once the piece is in place (the filled tank, the pod in)

  void Start() override;
  static void describe(engine::ClassBuilder<LogicLv134Drag>& c);

 protected:
  Rules rules() const override { return {.raisesShield = false}; }
  void press(const engine::PointerEvent& e) override;
  void release() override;
  void arrive() override;

 private:
  void hold(bool on);
};

}  // namespace levels
