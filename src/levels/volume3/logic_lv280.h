#pragma once
// Level 280, breakfast by dragon: a quick double tap on the hen (two taps within 0.4 s) makes her lay `egg`.
// The egg's first landing, on the sleeping dragon `hj`, wakes it: its fire blazes under the pan and the egg's
// target becomes the pan `t`. Landing on the pan fries it: the egg goes, the fried egg `t` shows, and the level
// is won 0.5 s later (the true mark `tt`, then the win 0.8 s after).
// Every other thing in the scene answers a touch too: the hen clucks and shuffles, the dragon snores, the pan and
// the log rattle, so a player exploring always sees something.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv280 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> fire, hj, t, tt;
  engine::Ref<framework::DragMoveBase> egg;

  void btn();
  void win();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv280>& c);

  static constexpr float kDoubleTapSeconds = 0.4f;

 protected:
  void onDrop() override;

 private:
  void closeWindow() { b = false; }

  int i = 0;
  bool b = false;
};

}  // namespace levels
