#pragma once
// One piece that collects: dragged onto each of its goals in turn, it takes the goal (the goal is gone) and
// shows its collecting picture, staying where it landed. A goal that carries a DragMove onto the piece and is
// put away there (isNeedMoveToEndThenDes) is taken the same way. A tap on it wins once five goals are taken; a
// tap before that shows the failure mark with the wrong sound.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv143Drag : public framework::LevelDrag {
 public:
  inline static int passNum = 0;  // goals taken

  engine::SpriteRef money;  // shown after each landing
  engine::Ref<engine::GameObject> t, f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Tap();
  void goalBrought();
  static void describe(engine::ClassBuilder<LogicLv143Drag>& c);

 protected:
  Rules rules() const override { return {.enablesAfterRelease = false, .keepsInBox = false}; }
  void arrive() override;
  void backHome() override { EnableButton(); }

 private:
  void take();
  bool won = false;
  int joined_ = 0;
};

}  // namespace levels
