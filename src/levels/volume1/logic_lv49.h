#pragma once
// A race for level 49: the rival reaches its goal in 5 s, the player's racer needs 10 s. The first tap clears
// the obstacle; after that a double tap (a second tap within 0.4 s of the first, the pace of a finger's double
// tap on a phone) lights the booster, stops the rival and sends the racer on to its goal at once. The rival
// arriving first restarts the level.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv49 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tz, tzend;  // the rival and its goal
  engine::SpriteRef tzs;                      // the stopped rival
  engine::Ref<engine::GameObject> tt, ttend;  // the player's racer and its goal
  engine::Ref<engine::GameObject> gk;         // the obstacle the first tap clears
  engine::Ref<engine::GameObject> fire;       // shown on the double tap
  engine::Ref<engine::GameObject> t, f;       // success and failure marks

  void Start() override;
  void btn();
  void CloseWindow() { b = false; }
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv49>& c);

 private:
  void rivalArrived();
  void boost();
  bool a = false;  // first tap done
  bool b = false;  // double-tap window open
  engine::Tween t1, t2;  // the moves of tz and tt
  float disdance = 0;    // start distance of tt to ttend, world units
};

}  // namespace levels
