#pragma once
// Level 287: the phone held upside down for 0.8 s and then shaken wins: `t` and `snow` appear. Turning it back
// starts the wait over. A shake that does not count yet (upright, or upside down too soon) jolts `wobble`, so
// the player sees the shake was felt.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace framework {
class Shake;
}

namespace levels {

class LogicLv287 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> snow;       // what comes out once it counts
  engine::Ref<engine::GameObject> t;          // success mark
  engine::Ref<framework::Shake> wobble;       // jolted by a shake that does not count yet

  void Start() override;
  void Update(float dt) override;
  void fct() { b2 = true; }
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv287>& c);

 private:
  bool shaken(engine::Vec3 now) const;
  engine::Vec3 previous_;
  bool end = false;
  bool b1 = false;  // upside down, the wait has begun
  bool b2 = false;  // the wait is over
};

}  // namespace levels
