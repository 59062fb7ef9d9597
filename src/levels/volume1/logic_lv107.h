#pragma once
// One finger swept to the right pushes the hand along (0.003 world units a pixel) and lowers the lamp a
// twentieth of that; once the hand has gone as far as local x 1200 the lamp shows its switched-off picture
// and the level is won.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv107 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ha;  // the hand
  engine::Ref<engine::Image> deng;     // the lamp
  engine::SpriteRef mie;               // the lamp switched off
  engine::Ref<engine::GameObject> t;   // success mark

  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv107>& c);

 private:
  void push(float dx);
  engine::Vec2 oldPosition;
  bool end_ = false;
};

}  // namespace levels
