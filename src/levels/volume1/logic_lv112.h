#pragma once
// Level 112: toggle buttons, some of them right (worth 1, or 2 with isT1) and some wrong. The check button wins
// when the right toggles that are on are worth exactly 3 together and no wrong toggle is on; otherwise the level
// starts over. Each toggle binds its own button when it starts.
#include "engine/reflect.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace levels {

class LogicLv112 : public engine::Component {
 public:
  engine::SpriteRef f;  // the toggle while off
  engine::SpriteRef t;  // the toggle while on
  bool isT = false;     // a right toggle
  bool isT1 = false;    // a right toggle worth 2
  engine::Ref<engine::GameObject> tru, fal;

  static int falseBtnNum;  // wrong toggles that are on
  static int trueBtnNum;   // worth of the right toggles that are on

  void Start() override;
  void tBtn();
  void fBtn();
  void CheckEnd();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv112>& c);

 private:
  void flip(int& count, int worth);
  bool b = false;  // this toggle is on
  engine::Ref<engine::Image> i;
};

}  // namespace levels
