#pragma once
// Level 216: a small fish swims towards the hook, and a big fish follows at its depth, timed to reach its end
// when the small one would reach its own. Once the small fish is on the hook, the hook must be lifted high
// (local y 120 or more) by the time the big fish comes within x 100, or the big fish takes it; the big fish
// passing with the small one safely hooked wins, passing with nothing hooked starts the level over.
#include "engine/reflect.h"
#include "engine/tween.h"

namespace levels {

class LogicLv216 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sml;         // the small fish
  engine::Ref<engine::GameObject> big, big1;   // the big fish and the guide that carries its depth
  engine::Ref<engine::GameObject> endpS, endpB;  // where the small and the big fish end their swims
  engine::Ref<engine::GameObject> endpGZ;      // the point of the hook
  engine::Ref<engine::GameObject> gz;          // the hook the player moves
  engine::Ref<engine::GameObject> t, f;        // success and failure marks
  engine::Ref<engine::GameObject> catchTo;     // where a caught fish is put when the level is won (optional)

  void Start() override;
  void Update(float dt) override;
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv216>& c);

  static constexpr float kHookDistance = 0.3f;  // world units between the hook's point and the small fish
  static constexpr float kSmallSpeed = 100;     // local units a second
  static constexpr float kCheckX = 100;         // the big fish this close: the hook had better be up
  static constexpr float kSafeHookY = 120;
  static constexpr float kPassedX = -177;       // the big fish has gone by
  static constexpr float kBigAbove = 40;        // the big fish swims this much above the small one, never above 40
  static constexpr float kWinDelay = 1.4f;      // time to see the catch land before the win view

 private:
  void hook();
  void decide(bool won);
  float speedRatio_ = 1;
  bool hooked_ = false;
  bool decided_ = false;
  bool checked_ = false;
};

}  // namespace levels
