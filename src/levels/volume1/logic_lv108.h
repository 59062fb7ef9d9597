#pragma once
// A sideways swipe pans a wide scene between local x 0 and -870; a button plugs a part in. Level 283: a quick
// double tap wakes a sleeper, who walks away, and the walk's end wins. Level 134 mode: the pan rests while one
// of the level's drag pieces is held, and the pieces report their drops here: the cup, the third piece and the
// water win only in an order that has the cup under the tap before the water runs.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "levels/volume1/finger_track.h"

namespace levels {

class LogicLv108 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ha;  // the wide scene (108, 134) or the walker (283)
  engine::Ref<engine::GameObject> ct1, ct2, lingjian;  // unplugged look, plugged look, the part then shown
  bool isLv134 = false;
  int pass = 0;                                  // level 134: pieces placed
  engine::Ref<engine::GameObject> cup1, cup2;    // level 134: the cup before and after it is filled
  engine::Ref<engine::GameObject> shuiLiu;       // level 134: the water stream
  engine::Ref<engine::GameObject> fLv134;        // level 134: failure mark
  engine::Ref<engine::GameObject> t;             // success mark
  engine::Ref<engine::GameObject> sleep283, awake283;  // level 283: the sleeper before and after waking
  bool pieceMoving = false;  // level 134: a drag piece is held (its pieces set this while dragged)

  void Update(float dt) override;
  void ChaTou();
  void btn283();
  void CloseWindow283();
  void cfb();    // level 134: the cup is in place
  void cfd();    // level 134: the third piece is in place
  void water();  // level 134: the water is poured
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv108>& c);

 private:
  void pan(float dx);
  void fail134();
  void fill134();
  bool b283 = false;  // the double-tap window is open
  bool isWaterIn = false, isCupIn = false;
  bool end_ = false;
  FingerTrack finger_;
};

}  // namespace levels
