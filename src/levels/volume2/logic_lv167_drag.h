#pragma once
// Level 167, one per hole: the mole of the hole that is up can be dragged out of it. Dragging freezes the game;
// dropped on its target the mole is bonked and the level won, dropped elsewhere it goes back and the popping
// resumes.
#include "engine/reflect.h"
#include "framework/level_drag.h"
#include "levels/volume2/logic_lv167.h"

namespace levels {

class LogicLv167Drag : public framework::LevelDrag {
 public:
  int index = 0;                 // its hole, 0..3
  engine::Ref<LogicLv167> lv167;

  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv167Drag>& c);

 protected:
  Rules rules() const override { return {.marksRetry = true}; }
  bool reacts() const override { return lv167 && lv167->index == index; }
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;
  void arrive() override;
  void backHome() override;

 private:
  bool b = false;  // dragged since the last release
};

}  // namespace levels
