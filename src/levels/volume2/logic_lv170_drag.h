#pragma once
// Level 170, one per piece of a chain: a piece with isd must first be tapped to turn it over, which lets piece u
// be dragged. A piece landing on its target shows endpu, hands endp3 to piece d as a winning target and hides
// piece u; a piece that lands with isMoveToEndWin set swaps g1 for g2, disappears and wins. A piece that cannot
// move yet (not turned over, or locked until another piece is) shakes and buzzes when the finger tries.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv170Drag : public framework::LevelDrag {
 public:
  bool isd = false;                        // must be turned over before it can be dragged
  engine::Ref<LogicLv170Drag> u;           // unlocked by turning this piece over, hidden when it lands
  engine::Ref<LogicLv170Drag> d;           // armed when this piece lands
  engine::Ref<engine::GameObject> endp3;   // the target handed to d
  engine::Ref<engine::GameObject> endpu;   // shown when this piece lands
  engine::Ref<engine::GameObject> g1, g2;  // swapped on a win
  // Waits for another piece to be turned over (that piece's u): until then a drag only gets a shake and a buzz.
  bool locked = false;

  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv170Drag>& c);

 protected:
  Rules rules() const override { return {.marksRetry = true}; }
  bool reacts() const override { return (!isd || end) && !locked; }
  void press(const engine::PointerEvent& e) override;
  void arrive() override;

 private:
  bool end = false;  // turned over
  engine::Tween refusal_;
};

}  // namespace levels
