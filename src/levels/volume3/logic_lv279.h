#pragma once
// Level 279, sky or sea: after the start button the six animals `gs` appear one at a time above the two halves
// of the board and fall; each must be dragged into its own half before it reaches the ground. The next one
// appears as soon as one is sorted, and the sixth sorted wins.
#include <vector>

#include "engine/reflect.h"

namespace levels {

class LogicLv279 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> gs;  // the items, in the order they appear
  engine::Ref<engine::GameObject> t;                // success mark
  engine::Ref<engine::GameObject> btnobj;           // the start button

  // Set once the sixth item is sorted, so that item keeps the shield up for the win.
  inline static bool lv279WinScheduled = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void btn();
  void endMove();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv279>& c);

  static constexpr int kItems = 6;

 private:
  int i = 0;
  int joined_ = 0;
};

}  // namespace levels
