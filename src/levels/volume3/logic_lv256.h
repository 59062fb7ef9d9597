#pragma once
// Level 256, the runner: the scenery `all` scrolls past for 10 s while the runner (this object) waits on the
// floor; the jump button hops it over low obstacles. Turning the phone upside down puts it on the ceiling for
// good, clear of everything on the floor. Any obstacle entering the runner's trigger area starts the level over.
#include "engine/reflect.h"
#include "engine/tween.h"

namespace levels {

class LogicLv256 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> all;   // the scrolling scenery with the obstacles
  engine::Ref<engine::GameObject> t, f;  // success and failure marks

  void Start() override;
  void Update(float dt) override;
  void Jump();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv256>& c);

  static constexpr float kScrollToX = -1150;
  static constexpr float kScrollSeconds = 10;
  static constexpr float kJumpTopY = 10, kFloorY = -250, kCeilingY = 250;

 private:
  void fall();
  void flip();
  void hitObstacle();

  engine::Tween tw, tw2, tw3;  // the scroll, the jump, the flip
  bool end = false;            // on the ceiling
  bool j = false;              // a jump is running
  bool decided = false;
};

}  // namespace levels
