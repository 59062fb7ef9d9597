#pragma once
// Level 200: a finger that goes down on a control and sweeps upwards lifts it: once the upward travel passes
// half a world unit, `bg` turns to 90 degrees, `ls` glides to `lsendp` and the level is won. Moves that go
// down or more sideways than up add nothing, and lifting the finger starts the travel again. While the finger
// sweeps, `bg` already turns with it (a third of the way at most), so the player sees it give.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv200 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> bg;      // turned up to 90 degrees
  engine::Ref<engine::GameObject> ls;      // glides out once bg is up
  engine::Ref<engine::GameObject> lsendp;  // where ls goes
  engine::Ref<engine::GameObject> tru;     // success mark

  void Start() override;
  void Update(float dt) override;
  void d();
  void u();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv200>& c);

 private:
  void follow(engine::Vec3 pointer);
  void lean();
  void lift();
  static constexpr engine::Vec3 kNoSample{999, 999, 999};
  bool b = false;
  bool end = false;
  engine::Vec3 oldPosition = kNoSample;
  float f = 0;
  float restZ_ = 0;  // bg's rotation before any sweep
};

}  // namespace levels
