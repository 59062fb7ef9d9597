#pragma once
// Level 224: three cars drive along their lanes while the walker `zd` is dragged (`dm`) across the road. At
// 3 s and 4 s the walker must be past the first and the second lane (and can no longer be dragged back); at
// 5 s it must have crossed both but not stepped on into the third lane, where the last car is passing.
// Let go on the island, the walker is safe at once: it paddles to `mum`, who bobs to greet it. A car that
// reaches the crossing before the walker is across honks, and the failure mark shows over it.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace framework {
class DragMoveBase;
}

namespace levels {

class LogicLv224 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> c1, c2, c3;  // the cars
  engine::Ref<engine::GameObject> zd;          // the walker
  engine::Ref<framework::DragMoveBase> dm;     // the walker's drag
  engine::Ref<engine::GameObject> t, f;        // success and failure marks
  engine::Ref<engine::GameObject> mum;         // who greets the walker on the island (optional)

  void Start() override;
  void Update(float dt) override;
  void check1();
  void check2();
  void check3();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv224>& c);

 private:
  float walkerY() const;
  void stopCars();
  void lose(const engine::Ref<engine::GameObject>& car);
  void reachIsland();
  engine::Tween t1, t2, t3;
  bool end = false;
};

}  // namespace levels
