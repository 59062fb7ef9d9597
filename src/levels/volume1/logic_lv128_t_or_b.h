#pragma once
// Level 128: the top or the bottom piece of the assembly. Dropped upright near its joint point on the upright
// middle piece, it glides onto it, joins the middle piece (moves under `parent`) and can no longer be dragged
// or turned; the middle piece counts the joint.
#include "levels/volume1/turning_piece.h"

namespace levels {

class LogicLv128m;

class LogicLv128tORb : public TurningPiece {
 public:
  engine::Ref<engine::GameObject> parent;  // its parent once joined (the middle piece)
  engine::Ref<LogicLv128m> m;
  bool isTop = false;
  engine::Ref<engine::GameObject> t;  // success mark

  bool joined() const { return end; }
  static void describe(engine::ClassBuilder<LogicLv128tORb>& c);

 protected:
  bool mayTurn() const override { return !end && !near(endP.get()); }
  void dropped() override;

 private:
  void join();
  bool end = false;
};

}  // namespace levels
