#pragma once
// Level 145: balls fly from random point to random point, slowly at first and then faster and faster, while
// the player drags a plane about among them; at full speed they make for the plane wherever it is. One ball is
// the main ball: it runs the clock (15 s survived wins) and listens for the plane's drag ending on its target,
// the shelter, after which no ball can hit it. A ball within 130 units of the plane before that blows it up
// and the level starts over.
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace levels {

class LogicLv145ball : public engine::Component {
 public:
  engine::Ref<engine::GameObject> plane;  // carries a DragMoveBase whose target is the shelter
  bool isMainBall = false;
  engine::Ref<engine::GameObject> fhz;    // shown when the plane is sheltered
  engine::Ref<engine::GameObject> text;   // hidden then
  engine::Ref<engine::Text> num;          // the clock
  engine::Ref<engine::GameObject> t;      // success mark
  std::vector<engine::SpriteRef> booms;   // explosion frames
  engine::Ref<engine::Image> boom;        // plays them

  inline static bool b = false;    // the plane is sheltered
  inline static bool end = false;  // the game is decided

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update(float dt) override;
  void begin();
  void EndMove();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv145ball>& c);

 private:
  engine::Task fly();
  engine::Vec3 nextTarget(int move, engine::Vec3 from);
  engine::Task explode();
  void tick(float dt);
  void checkHit();
  bool start = false;
  float time = 0;
  float x = 0, y = 0;  // the current target point
  int joined_ = 0;
};

}  // namespace levels
