#pragma once
// Level 217: a piece must land on its first target twice before it may go to its final one. The second
// landing makes `endp` the piece's target and lets it glide there; the win comes from the piece itself
// (its isMoveToEndWin). Each landing can show a new look of the piece and send it to where it pops up, which
// is then where a missed drop brings it back.
#include <vector>

#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv217 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<framework::DragMoveBase> dm;
  engine::Ref<engine::GameObject> endp;                // the final target
  std::vector<engine::Ref<engine::GameObject>> looks;  // looks[k] is the piece's look after landing k + 1
  engine::Ref<engine::GameObject> popUp;               // where a landing leaves the piece (empty: where it fell)

  static void describe(engine::ClassBuilder<LogicLv217>& c);

  static constexpr int kLandingsBeforeFinal = 2;

 protected:
  void onDrop() override;

 private:
  void showLook();
  int i = 0;  // landings so far
};

}  // namespace levels
