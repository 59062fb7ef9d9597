#pragma once
// Level 181, one per piece: a piece dropped into one of its slots shows that slot's picture and disappears into
// it, so each filled slot shows the piece in place. The piece that finishes the picture (isMoveToEndWin) wins.
// A miss glides back and counts as a failed try; only one finger drags, and a plain tap does nothing.
#include "engine/reflect.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv181Drag : public framework::LevelDrag {
 public:
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv181Drag>& c);

 protected:
  Rules rules() const override { return {.marksRetry = true, .oneFinger = true}; }
  void arrive() override;

 private:
};

}  // namespace levels
