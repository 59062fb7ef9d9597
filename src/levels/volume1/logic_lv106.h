#pragma once
// A sideways swipe turns a picture over: one turn per touch, the front and the back in turn. Level 304 mode: a
// swipe steps through four pictures, right going back and left going on. Level 291 mode: the drops of the
// level's drag pieces are counted; after the 13th, one sideways swipe switches two objects once, and the 25th
// drop wins.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "levels/volume1/finger_track.h"

namespace levels {

class LogicLv106 : public engine::Component {
 public:
  engine::Ref<engine::Image> img;  // the picture turned over (106) or stepped (304)
  engine::SpriteRef z, f;          // its front and its back
  bool isLv304 = false;
  std::vector<engine::SpriteRef> s304;  // the four pictures in order
  bool isLv291 = false;
  engine::Ref<engine::GameObject> z291, f291;  // the two states the swipe switches
  engine::Ref<engine::GameObject> t291;        // success mark
  bool b = false;  // the current touch is spent (or a drag piece holds it)
  std::string flipSound;  // sound effect of each turn, if any

  void Start() override;
  void Update(float dt) override;
  void endMove();  // one finished drop of a drag piece
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv106>& c);

 private:
  void sidewaysMove(float dx, float length);
  void turnOver();
  void step304(float dx);
  void switch291(float length);
  void showTurn();
  int index304 = 0;
  int i291 = 0;
  float fl291 = 0;
  bool over1 = false, over2 = false;
  bool fan = false;  // the back is showing
  FingerTrack finger_;
  engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace levels
