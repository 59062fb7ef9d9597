#pragma once
// Level 48: a held object blushes under a red overlay that deepens over 3 s; held long enough, dog1 gives way
// to dog2 and the level is won. Letting go fades the overlay out and the next hold starts from nothing.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv48 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dog1, dog2;  // swapped on success
  engine::Ref<engine::Image> red;              // the overlay
  engine::Ref<engine::GameObject> _true;

  void d();  // finger down on the object
  void u();  // finger up
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv48>& c);

 private:
  void tint(float alpha);
  bool b = false;  // held
  bool c = false;  // decided
  float f = 0;     // seconds held
  engine::Tween t; // the running fade-out
};

}  // namespace levels
