#pragma once
// Level 120: the object (moved by a drag logic of the template) shows one picture while it is away from its goal
// and another while it lies within catchDistance of it; the level's button wins only while it is there, and
// otherwise gives the failure feedback without a restart. After the win the final picture stays.
#include "engine/reflect.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace levels {

class LogicLv120 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;  // the goal point
  engine::Ref<engine::Image> wolf;         // the picture that changes
  engine::SpriteRef wolfFaceSprite;        // near the goal
  engine::SpriteRef wolfSprite;            // once won
  engine::SpriteRef shipSprite;            // away from the goal
  engine::Ref<engine::GameObject> t, f;

  float catchDistance = 1;  // world units from the goal within which the picture shows it
  bool faceAtGoal = false;  // near the goal the picture sits on the goal itself (under a mask), not in the middle

  void Update(float dt) override;
  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv120>& c);

 private:
  void show(const engine::SpriteRef& sprite);
  void place(bool onGoal);
  engine::Vec3 home_;
  bool homeKnown_ = false;
  bool end = false;
  float disdance = 0;  // to the goal in the last frame
  bool inside = false;
};

}  // namespace levels
