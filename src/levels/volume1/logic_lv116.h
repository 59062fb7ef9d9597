#pragma once
// Level 116: a puppy on real 2D physics, walked with hold buttons and a jump button, has a hole too wide for
// it between itself and its bone. Spreading two fingers over the scene doubles the puppy (it walks and jumps
// twice as far and strides across); pinching shrinks it back. Past local x 280 it has its bone; a puppy that
// drops below local y -50 has fallen in and the level starts over.
#include <string>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace engine {
class Rigidbody2D;
}

namespace levels {

class LogicLv116 : public engine::Component {
 public:
  engine::SpriteRef dog1, dog2;  // standing; walking and jumping
  engine::Ref<engine::GameObject> t, f;
  std::string grow;  // sound effect heard as the puppy grows

  void Start() override;
  void Update(float dt) override;
  void LD() { hold(l, true); }
  void LU() { hold(l, false); }
  void RD() { hold(r, true); }
  void RU() { hold(r, false); }
  void Jump();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv116>& c);

 private:
  enum class Gesture { None, Spread, Pinch };
  void hold(bool& button, bool down);
  void look(const engine::SpriteRef& sprite);
  void face(float yDegrees);
  void walk(float dt);
  void fall();
  bool standsOnGround() const;
  Gesture twoFingerGesture();
  void zoom(float scale, bool doubled);
  void riseEnded();
  engine::Rigidbody2D* body() const;
  engine::Ref<engine::Image> dog;
  bool l = false, r = false;  // buttons held
  bool j = false;             // jumping
  bool end = false;           // fallen in
  bool win = false;
  engine::Vec3 q;             // rotation at start
  engine::Vec3 mapInitScale;  // local scale at start
  bool isAct = false;         // a zoom runs
  bool isBiger = false;       // the puppy is doubled
  engine::Vec3 oldPosition1, oldPosition2;
};

}  // namespace levels
