#pragma once
// A slow sweep to the right pushes the hand (in our level a cloud) along and sinks the lamp (the moon) a
// twentieth of the way; once the lamp is down at local y 290 it goes out and the background darkens. Only
// then does the button work: the first press swaps two objects, each press fills five bars a tenth, and the
// tenth press wins; each press clicks and moves p2 a step down. A press while the lamp still shines shows
// the failure mark with the wrong sound.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "levels/volume1/rightward_sweep.h"

namespace levels {

class LogicLv122New : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ha;  // the hand
  engine::Ref<engine::Image> deng;     // the lamp
  engine::SpriteRef mie;               // the lamp gone out
  engine::Ref<engine::Image> bg;       // darkened when the lamp goes out
  engine::Ref<engine::GameObject> p1, p2;  // swapped at the first press
  engine::Ref<engine::Image> slider, lf, lf2, lf3, lf4;  // filled a tenth each press
  engine::Ref<engine::GameObject> t;   // success mark
  engine::Ref<engine::GameObject> f;   // shown when the button is pressed while the lamp is lit
  float p2Step = 0;                     // UI units p2 moves down with each press (it climbs along the bars)

  static constexpr float kUnitsPerPixel = 0.003f * 0.3f;  // a third of the hand speed of level 107
  static constexpr float kLampOut = 290;                   // local y at which the lamp goes out
  static constexpr int kPresses = 10;

  void Update(float dt) override;
  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv122New>& c);

 private:
  void putOut();
  void fillBars();
  void stepDown();

  RightwardSweep sweep_;
  bool out_ = false;  // the lamp shows mie
  int a = 0;          // presses counted
  engine::Vec3 p2Start_;  // where p2 stood at the first press
};

}  // namespace levels
