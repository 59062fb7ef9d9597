#pragma once
// Level 160: the first accepted drop (of any DragMoveBase) starts a 10 s bar; once it has started, the button
// opens the ice and shows the fish. The win needs a second drop and pmIn, in any order, before the bar is full;
// a full bar starts the level over.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv160 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cat, cat1, cat2, fish, pm, p1, p2, p3, oldIce, newIce, tru;
  engine::Ref<engine::Image> slider;

  static constexpr float kBarSeconds = 10;

  void Awake() override;
  void OnDisable() override;
  void btn();
  void pmIn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv160>& c);

 private:
  void startGame();
  void fishIn();
  void winIfBoth();
  void leave(int& listener);
  bool catin = false, fishin = false, pmin = false;
  bool end_ = false;
  int startListener_ = 0, fishListener_ = 0;
  engine::Tween fill_;
};

}  // namespace levels
