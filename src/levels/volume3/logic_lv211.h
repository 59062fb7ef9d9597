#pragma once
// Level 211: things brought close enough to one target change into something else (an unlit wick held to a
// flame catches fire). Once none of the originals is left, the end object is shown; with a success mark set
// the level is then won by itself, otherwise the end object carries the way to the win.
#include <vector>

#include "engine/reflect.h"

namespace levels {

class LogicLv211 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> b1;  // the things waiting to change
  std::vector<engine::Ref<engine::GameObject>> b2;  // what each of them changes into, by position in the list
  engine::Ref<engine::GameObject> t;                // shown once every one of b1 has changed
  engine::Ref<engine::GameObject> z;                // the target they change at
  engine::Ref<engine::GameObject> tru;              // success mark; set, the level is won as the end shows

  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv211>& c);

  static constexpr float kSwapDistance = 0.3f;  // world units
  static constexpr float kWinDelay = 1.5f;       // long enough to see the end before the win view

 private:
  void showEnd();
  bool ended_ = false;
};

}  // namespace levels
