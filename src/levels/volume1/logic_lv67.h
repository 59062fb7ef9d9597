#pragma once
// Level 67: a bomb counts down from 5, one number a second; left alone it goes quiet and the level is won.
// Touching it sets it off: the explosion plays frame by frame and the level restarts.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv67 : public engine::Component {
 public:
  std::vector<engine::SpriteRef> nums;   // the countdown, 5 sprites
  engine::Ref<engine::Image> num;        // shows the countdown
  std::vector<engine::SpriteRef> booms;  // the explosion, 9 sprites
  engine::Ref<engine::Image> boom;       // shows the explosion
  engine::Ref<engine::GameObject> _false, t;
  std::string tick;  // optional: the sound effect heard with each number of the countdown

  void Start() override;
  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv67>& c);

 private:
  engine::Task countdown();
  engine::Task explode();
  static void show(engine::Image* image, const engine::SpriteRef& sprite);
  bool end = false;
};

}  // namespace levels
