#pragma once
// Level 191, one per piece: three pieces that must land in the order of their `index` (0, 1, 2). A piece in
// its turn shows the picture of its slot (its endPs entry, where it has one) and disappears into it; the last
// one wins. A piece out of turn restarts the level. A miss glides back and counts as a failed try; only one
// finger drags, and a plain tap does nothing.
#include "engine/reflect.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv191Drag : public framework::LevelDrag {
 public:
  int index = 0;
  engine::Ref<engine::GameObject> t, f;  // success and failure marks
  inline static int count = 0;           // pieces landed in turn so far

  void Awake() override { count = 0; }
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv191Drag>& c);

 protected:
  Rules rules() const override { return {.marksRetry = true, .oneFinger = true}; }
  void arrive() override;

 private:
  static constexpr int kLast = 2;
};

}  // namespace levels
