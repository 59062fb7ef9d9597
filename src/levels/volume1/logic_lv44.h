#pragma once
// Level 44: keys 1, 2 and 3 must be pressed in the order 1 1 1 2 2 3 2 2 2; a wrong key starts the tune over.
// The image btn turns pink while key 3 is due and blue again once it is pressed or the tune starts over.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv44 : public engine::Component {
 public:
  engine::Ref<engine::Image> btn;
  engine::SpriteRef btnLan;  // blue
  engine::SpriteRef btnFen;  // pink
  engine::Ref<engine::GameObject> _true, _false;

  void Function44(int key);
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv44>& c);

 private:
  static constexpr int kTuneLength = 9;
  bool isDue(int key) const;
  void show(const engine::SpriteRef& sprite);
  void startOver();
  int num = 0;  // right presses in a row
};

}  // namespace levels
