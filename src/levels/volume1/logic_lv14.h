#pragma once
// Level 14: a race. One LogicLv14 sits on every runner. The start button starts the race and from then on
// makes the player's runner hop forward; the other runners run by themselves unless a finger holds them.
// Whoever reaches the line first decides: the player's runner wins, any other restarts the level at once.
#include <string>

#include "engine/reflect.h"
#include "engine/sprite.h"

namespace levels {

class LogicLv14 : public engine::Component {
 public:
  inline static bool isStart = false;    // the race has started
  inline static bool isStopAll = false;  // some runner has reached the line

  bool useSpanish = false;
  std::string sSpanish = "Vamos";
  bool isTt = false;   // the player's runner
  bool isDog = false;  // runs at the slower speed
  engine::Ref<engine::GameObject> t;  // success mark
  engine::SpriteRef s1, s2;            // standing and running looks

  static constexpr float kFinishX = 410;   // local x of the line
  static constexpr float kHop = 90;        // local units per hop of the player's runner
  static constexpr float kHopSeconds = 0.5f;
  static constexpr float kSpeed = 1.3f;    // world units per second
  static constexpr float kDogSpeed = 1.0f;

  void StartButton(engine::GameObject* label);
  void ToWin();
  void Start() override;
  void Update(float dt) override;
  unsigned pointerHandlers() const override { return engine::kHandlesDown | engine::kHandlesUp; }
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override { isStop = false; }
  static void describe(engine::ClassBuilder<LogicLv14>& c);

 private:
  void show(const engine::SpriteRef& look);
  void hop();
  void reachedLine();

  bool isStop = false;  // a finger holds this runner
  bool ttMove = false;  // a hop is running
};

}  // namespace levels
