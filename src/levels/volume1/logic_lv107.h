#pragma once
// One finger swept to the right pushes the hand along (0.003 world units a pixel) and lowers the lamp a
// twentieth of that; once the hand has gone as far as local x 1200 the lamp shows its switched-off picture
// and the level is won. Any other move of the finger, or a tap on the candle (`flicker`), only makes the
// flame flutter.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "levels/volume1/rightward_sweep.h"

namespace levels {

class LogicLv107 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ha;  // the hand
  engine::Ref<engine::Image> deng;     // the lamp
  engine::SpriteRef mie;               // the lamp switched off
  engine::Ref<engine::GameObject> t;   // success mark

  void Update(float dt) override;
  void flicker();  // the flame flutters in a breath of air, and stays lit
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv107>& c);

 private:
  void push(float dx);
  RightwardSweep sweep_;
  bool end_ = false;
  bool flickering_ = false;
  engine::Vec3 flameScale_;
};

}  // namespace levels
