#pragma once
// Level 116: a puppy on real 2D physics, walked with hold buttons and a jump button, has a hole too wide for
// it between itself and its bone. Spreading two fingers over the scene doubles the puppy (it walks and jumps
// twice as far and strides across); pinching shrinks it back. Past local x 280 it has its bone; a puppy that
// drops below local y -50 has fallen in and the level starts over.
#include <string>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "levels/volume1/walker.h"

namespace engine {
class Rigidbody2D;
}

namespace levels {

class LogicLv116 : public engine::Component, public Walker<LogicLv116> {
 public:
  engine::Ref<engine::GameObject> t, f;
  std::string grow;  // sound effect heard as the puppy grows

  LogicLv116() : Walker(false) {}
  void Start() override;
  void Update(float dt) override;
  void Jump();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv116>& c);

 private:
  enum class Gesture { None, Spread, Pinch };
  void walk(float dt);
  void fall();
  bool standsOnGround() const;
  Gesture twoFingerGesture();
  void zoom(float scale, bool doubled);
  void riseEnded();
  engine::Rigidbody2D* body() const;
  engine::Vec3 q;             // rotation at start
  engine::Vec3 mapInitScale;  // local scale at start
  bool isAct = false;         // a zoom runs
  bool isBiger = false;       // the puppy is doubled
  engine::Vec3 oldPosition1, oldPosition2;
};

}  // namespace levels
