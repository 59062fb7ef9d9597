#pragma once
// Level 272: a coin spun by one of two bets, positive (`btnP`) or negative (`btnB`): it flips through its eight
// spin pictures and settles on picture 4 after a positive bet, on picture 0 after a negative one, and a bet on a
// single side is always lost. Any accepted drop takes the two bet buttons away and brings the third, "positive
// or negative" (`btn3`), and the spin after that bet wins. Buttons are ignored while the coin spins.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv272 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> btn1, btn2;  // the bets on one side
  engine::Ref<engine::GameObject> btn;         // the bet on both sides
  engine::Ref<engine::Image> img;              // the coin
  std::vector<engine::SpriteRef> ss;           // spin pictures; 0 and 4 are the two faces
  engine::Ref<engine::GameObject> t, f;        // success and failure marks

  void btnP() { startSpin([this] { b = true; }); }
  void btnB() { startSpin([this] { b = false; }); }
  void btn3() { startSpin([this] { end = true; }); }
  void endMove();
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv272>& c);

  static constexpr int kSpinPictures = 8;

 protected:
  void onDrop() override { endMove(); }

 private:
  template <class Bet>
  void startSpin(Bet bet) {
    if (isAct) return;
    bet();
    spin();
  }
  void spin();
  void show(int picture);
  void settle();

  bool b = false;
  bool end = false;
  bool isAct = false;
  float spinTime_ = 0;
  int shownStep_ = 0;
};

}  // namespace levels
