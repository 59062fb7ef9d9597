#pragma once
// Level 164 (and 290): a cover dragged off the sun. Dropped more than 150 units from it, the cover uncovers the
// scene: in level 164 the pictures i1, i2, i3 cross-fade in turn and the cover stays put; in mode 290 t290 shows
// (f290 hides) and the cover can be moved again. Dropped nearer, it glides back. In level 164 the car button wins
// only after the uncovering; pressed before, the car lurches and the level starts over.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv164Drag : public framework::LevelDrag {
 public:
  engine::Ref<engine::GameObject> sun;  // reference point, in the cover's parent
  engine::Ref<engine::Image> i1, i2, i3;
  engine::Ref<engine::GameObject> car;
  engine::Ref<engine::GameObject> f;    // failure mark
  bool isLv290 = false;
  engine::Ref<engine::GameObject> t290, f290;

  static constexpr float kClear = 150;  // local units from the sun

  void CarBtn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv164Drag>& c);

 protected:
  bool reacts() const override { return !b; }
  void release() override;

 private:
  void uncover();
  bool b = false;
  bool decided_ = false;
};

}  // namespace levels
