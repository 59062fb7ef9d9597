#pragma once
// Holding on fills a gauge and letting go drains it again, between `min` and `max`; once it is full while held
// it stays full. What the full gauge is good for is up to the rest of the level.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv109 : public engine::Component {
 public:
  engine::Ref<engine::Image> img;  // the gauge, a filled image
  float min = 0, max = 1;          // the fill it drains down to and fills up to

  void d();
  void u();
  void Update(float dt) override;
  static void describe(engine::ClassBuilder<LogicLv109>& c);

 private:
  bool b = false;    // held
  bool win = false;  // filled while held: it stays full
};

}  // namespace levels
