#pragma once
// Level 156: two pieces whose order and place decide. The first piece (isST) has two places in its endPs: the
// first entry is fatal (the level starts over), the other harmless. The second piece wins by landing after the
// first has landed harmlessly, and loses by landing first. A button of the level can judge the same instead:
// both landed wins, anything less loses.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv156Drag : public framework::LevelDrag {
 public:
  bool isST = false;                 // the first piece
  inline static bool stin = false;   // the first piece has landed
  inline static bool sgin = false;   // the second piece has landed
  engine::Ref<engine::GameObject> stend, stendp, sgendp, yiman, ds, sc, sd, s, t, f;
  engine::Ref<engine::GameObject> up, upp;  // second piece: up is kept where upp is

  void Awake() override;
  void Update(float dt) override;
  void btn();
  void YM();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv156Drag>& c);

 protected:
  bool reacts() const override { return isST ? !stin : !sgin; }
  void arrive() override;

 private:
  bool firstLands();   // true when it scheduled a win or a restart
  bool secondLands();
};

}  // namespace levels
