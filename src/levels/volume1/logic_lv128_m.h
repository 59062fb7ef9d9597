#pragma once
// Level 128: the middle piece of the assembly, which a top and a bottom piece join. Dropped upright near the
// joint point of an upright top or bottom piece, it glides onto it and takes that piece along from then on.
// Once a joint is made it no longer turns. Both joints made: the assembly is complete and the level is won.
#include "levels/volume1/turning_piece.h"

namespace levels {

class LogicLv128tORb;

class LogicLv128m : public TurningPiece {
 public:
  engine::Ref<engine::GameObject> endpTop, endpBottom;  // joint points on the top and bottom pieces
  engine::Ref<LogicLv128tORb> dmT, dmB;                 // the top and bottom pieces
  engine::Ref<engine::GameObject> t;                    // success mark
  int passCount = 0;  // joints made
  bool bTop = false, bBottom = false;

  // A top or bottom piece reports that it has joined this one.
  void joinedBy(bool top);
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv128m>& c);

 protected:
  bool mayTurn() const override { return passCount == 0 && !near(endP.get()); }
  void dropped() override;

 private:
  engine::GameObject* chooseJoint() const;
  void join(bool top);
  void endCheck();
};

}  // namespace levels
