#pragma once
// Level 196: the framework drag `dm` only has a target while `hb` is near `m` (under 1.5 world units): then `p1`
// gives way to `p2`, and `m` becomes dm's target; apart again, the target goes and `p1` is back. The first drag
// ending on the target hides `xlh`, shows the success mark and wins.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace framework {
class DragMoveBase;
}

namespace levels {

class LogicLv196 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hb, m;  // whose nearness is watched; m is also the target
  engine::Ref<framework::DragMoveBase> dm;
  engine::Ref<engine::GameObject> xlh;    // hidden by the win
  engine::Ref<engine::GameObject> p1;     // shown while the two are apart
  engine::Ref<engine::GameObject> p2;     // shown while they are near
  engine::Ref<engine::GameObject> t;      // success mark

  void Start() override;
  void OnDisable() override;
  void Update(float dt) override;
  void endmove();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv196>& c);

 private:
  void setOpen(bool near);
  bool open = false;
  bool end = false;
  bool decided_ = false;  // open has been set at least once
  int joined_ = 0;
};

}  // namespace levels
