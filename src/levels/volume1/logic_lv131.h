#pragma once
// The shell game: the ball is shown under its cup, the three cups swap places four times, and the player picks
// the cup that hides it. Three rounds in a row, each faster and each with its own swaps; the last runs at x10,
// far too fast to follow, unless the 0 of its speed label is rubbed out, which leaves x1. A wrong pick lifts
// the ball's cup to show where it was, and the run of three starts over.
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv131 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> cups;  // the first hides the ball
  engine::Ref<engine::GameObject> cupL, cupM, cupR;    // the cups standing left, middle and right now
  engine::Ref<engine::GameObject> ball;
  engine::Ref<engine::GameObject> ballEndp;            // inside the ball's cup: the ball follows it
  std::vector<engine::Ref<engine::GameObject>> speeds;  // the speed label of each round
  std::vector<engine::Ref<engine::GameObject>> nums;    // the round markers still to play
  std::vector<engine::Ref<engine::GameObject>> dgs;     // the round markers done
  engine::Ref<engine::GameObject> zero;                 // the 0 of the fastest speed label
  engine::Ref<engine::GameObject> startBtnObj;
  engine::Ref<engine::GameObject> t, f;

  void Start() override;
  void Update(float dt) override;
  void StartBtn();
  void CupBtn(bool b);
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv131>& c);

 private:
  engine::Task shuffle();
  float exchangeSeconds() const { return 0.8f / static_cast<float>(speed); }
  engine::Ref<engine::GameObject>& standingAt(int place);
  void exchange(int left, int right);
  void shown(engine::GameObject* cup, bool right);
  void advance();
  void rubZero();

  int speed = 1;
  int time = 1;  // the round being played
  engine::Vec3 lastV;
  float distance = 0;  // world units rubbed over the 0
  bool missZero = false;
  bool isStart = false;
  bool isBallMove = false;
  bool canClickCup = false;
  engine::Tween t1, t2;  // the two cup moves of the running exchange
};

}  // namespace levels
