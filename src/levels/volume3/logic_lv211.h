#pragma once
// Level 211: things brought close enough to one target change into something else (an unlit wick held to a
// flame catches fire). Once none of the originals is left, the object that ends the level is shown.
#include <vector>

#include "engine/reflect.h"

namespace levels {

class LogicLv211 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> b1;  // the things waiting to change
  std::vector<engine::Ref<engine::GameObject>> b2;  // what each of them changes into, by position in the list
  engine::Ref<engine::GameObject> t;                // shown once every one of b1 has changed
  engine::Ref<engine::GameObject> z;                // the target they change at

  void Update(float dt) override;
  static void describe(engine::ClassBuilder<LogicLv211>& c);

  static constexpr float kSwapDistance = 0.3f;  // world units
};

}  // namespace levels
