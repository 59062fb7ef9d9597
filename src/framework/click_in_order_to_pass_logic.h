#pragma once
// Numbered things tapped in order.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace framework {

class ClickInOrderToPassLogic : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> nums;
  engine::Ref<engine::GameObject> _true, _false;
  int index = 1;
  bool isLv74 = false;
  int lv74num = 100;
  bool isLv82 = false;
  engine::Ref<engine::Text> txt82;
  bool isLv92 = false;
  bool isLv281 = false;
  engine::Ref<engine::GameObject> old281, new281;
  bool wrongSound = false;  // a tap too early also plays the wrong sound (by default it only vibrates)
  bool isNeedRestart = false;  // a tap too early also starts the level over, so the order cannot be found by trying

  void Click(int i);
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<ClickInOrderToPassLogic>& c);

 private:
  void markTapped(int i);
  void tappedTooEarly();
  void setText82Alpha(float alpha);
};

}  // namespace framework
