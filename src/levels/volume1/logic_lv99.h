#pragma once
// A creature that chases one finger: while a finger is held more than a world unit away it turns to it and
// walks there. Tapped directly it darts off to a far spot; tapped by a second finger while it is chasing the
// first, it is caught. The spots it darts to lie inside the flee box, at least fleeDistance away.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv99 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> huo;       // the creature
  engine::Ref<engine::Image> huo2;           // its picture
  engine::SpriteRef si;                      // its picture once caught
  engine::Ref<engine::GameObject> testMove;  // marks the spot it darts to
  engine::Ref<engine::GameObject> hitbtn;    // the tap target riding on it
  engine::Ref<engine::GameObject> tru;       // success mark
  // Where it may dart to, in world units: inside the screen's play area, not across half the world.
  float fleeMinX = -1.1f, fleeMaxX = 1.1f, fleeMinY = -2.0f, fleeMaxY = 1.2f;
  float fleeDistance = 1.5f;

  void Update(float dt) override;
  void hit();
  void up();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv99>& c);

 private:
  void chase(engine::Vec3 target, float dt);
  void flee();
  engine::Vec3 farSpot() const;
  void stopFleeing();

  engine::Vec3 mp;          // the chased finger, in the world
  bool canHit = false;      // it is chasing a finger right now
  engine::Tween t;          // the running dart
  bool end = false;
  bool isMoving = false;    // a dart is running
  bool isMoving2 = false;   // the tap that set it darting is still down
};

}  // namespace levels
