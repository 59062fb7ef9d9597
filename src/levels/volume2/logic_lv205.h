#pragma once
// Level 205: three objects, put away by the template's other logic, must go one at a time in the order g1, g2,
// g3. A wrong order fails the moment it happens (the failure mark and a restart), so the player sees which move
// was wrong.
// `btn` swaps t1 for t2. Where the template lists `placed`, the one for each object shows the moment it goes, so
// each move is seen to land; the ones still to come wait stacked on top of those already shown, so whatever goes
// first sits at the bottom.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv205 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> g1, g2, g3;  // watched; other logic deactivates them
  engine::Ref<engine::GameObject> t1, t2;      // swapped by btn
  engine::Ref<engine::GameObject> t, f;        // success and failure marks
  std::vector<engine::Ref<engine::GameObject>> placed;  // shown as g1, g2, g3 go

  void Update(float dt) override;
  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv205>& c);

 private:
  void followOrder(bool gone1, bool gone2, bool gone3);
  void Start() override;
  void showPlaced(bool gone1, bool gone2, bool gone3);
  void stackWaiting(const bool goneNow[3]);
  std::vector<size_t> stacked_;  // the placed entries shown, bottom first
  float stackBottom_ = 0;        // local y where the first one shown rests
  int index = 0;
  bool endtru = false, endfalse = false, end = false;
};

}  // namespace levels
