#pragma once
// Level 128: a piece that can be dragged about and turned with a tap, and belongs nowhere.
#include "levels/volume1/turning_piece.h"

namespace levels {

class LogicLv128Normal : public TurningPiece {
 public:
  static void describe(engine::ClassBuilder<LogicLv128Normal>& c) { describeTurning(c); }
};

}  // namespace levels
