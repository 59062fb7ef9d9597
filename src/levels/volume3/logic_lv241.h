#pragma once
// Level 241: the third tap on the pump brings the water: the spout gushes, the gutter fills piece by piece towards
// the trough, and the trough fills up. Every tap rocks the pump's handle, so the first two show they did something.
#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace levels {

class LogicLv241 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> lf;                // shown first
  std::vector<engine::Ref<engine::GameObject>> sds;  // shown one after another
  engine::Ref<engine::Image> water;                  // fades in last
  engine::Ref<engine::GameObject> t;                 // success mark
  engine::Ref<engine::GameObject> handle;            // optional: rocks down and back on every tap

  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv241>& c);

 private:
  engine::Task flow();
  void rockHandle();
  int count = 0;  // taps so far
};

}  // namespace levels
