#pragma once
// Level 73: every basket scored shows its mark on the tally under the hoop with the right sound, so the player
// knows the ball went in and was not lost. The third basket's win is the balls' own business.
#include <vector>

#include "engine/reflect.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv73 : public framework::DragMoveDropListener {
 public:
  std::vector<engine::Ref<engine::GameObject>> marks;  // mark k-1 shows that k baskets are in

  static void describe(engine::ClassBuilder<LogicLv73>& c);

 private:
  void onDrop() override;
};

}  // namespace levels
