#pragma once
// Level 169: a claw machine with three coins. A coin lets the carriage move (left and right buttons held) and one
// grab: the claw drops, closes and rises. Over the prize it lifts it, but only a grab made after the further button
// (Btn) holds on and delivers it; otherwise the prize falls back. The third coin used without a win restarts.
// A coin goes in by a tap on the slot or on the coin, or dragged onto the slot (coins carrying a DragMoveBase).
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace levels {

class LogicLv169 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> coins;  // coins left, one hidden per coin inserted
  engine::Ref<engine::GameObject> db;      // the claw carriage, moved in local x
  engine::Ref<engine::GameObject> dborip;  // its home (local x)
  engine::Ref<engine::Image> zz;           // the claw
  engine::SpriteRef zz1, zz2;              // open, closed
  engine::Ref<engine::GameObject> zzorip, zzendp;  // claw up and down (local y)
  engine::Ref<engine::Image> xian;         // the rope, by fill amount
  engine::Ref<engine::GameObject> wawa;    // the prize
  engine::Ref<engine::GameObject> wawaorip, wawaendp1, wawaendp2;  // home, lifted, delivered (local)
  engine::Ref<engine::Image> btn;          // the further button
  engine::SpriteRef btn2;                  // pressed
  engine::Ref<engine::GameObject> open;    // shown by Open
  engine::Ref<engine::GameObject> t;       // success mark

  static constexpr int kCoins = 3;
  static constexpr float kSpeed = 150;     // carriage, UI units a second
  static constexpr float kLeftEnd = -110, kRightEnd = 140;
  static constexpr float kPrizeFrom = 117, kPrizeTo = 145;  // carriage x over the prize (both ends miss)
  static constexpr float kStep = 25;  // a tap's step; it stops short of 145 so a step never passes the prize

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  void toubi();
  void LD();
  void LU();
  void RD();
  void RU();
  void LStep();  // a tap on the left button: one short step
  void RStep();
  void Catch();
  void Btn();
  void Open();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv169>& c);

 private:
  enum class Grab { Win, Drop, Miss };
  engine::Task grab(Grab how, float carriageX);
  void endOfTry();
  bool canSteer() const { return isCoinIn && !isCatch; }
  void step(float dx);
  void coinDropped();
  void letCoinsMove(bool on);
  int dropListener_ = 0;
  int index = 0;
  bool isCoinIn = false, isCatch = false, l = false, r = false, isBtnDone = false;
};

}  // namespace levels
