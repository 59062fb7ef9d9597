#pragma once
// Pulling two objects apart: once `m1` and `m2` (moved by the player through other pieces of the template) are
// more than 260 units apart, `b1` and `b2` step aside and fly to `target1` and `target2`; when they are there,
// `_old` gives way to `_new` and the level is won. A drag on `m1` or `m2` lets go at that moment.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv187 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> m1, m2;
  engine::Ref<engine::GameObject> b1, b2;
  engine::Ref<engine::GameObject> target1, target2;
  engine::Ref<engine::GameObject> _old, _new;
  engine::Ref<engine::GameObject> t;  // success mark

  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv187>& c);

 private:
  void flyOut();
  void arrived();
  bool end = false;
};

}  // namespace levels
