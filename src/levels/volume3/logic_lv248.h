#pragma once
// Level 248: the logic's object scrolls to local x -5500 at an even pace (over 10 s unless the template sets
// another time); only then is `g` shown. What the player does meanwhile is up to the template.
#include "engine/reflect.h"

namespace levels {

class LogicLv248 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> g;  // shown when the scroll has ended
  float scrollSeconds = 10;

  void Start() override;
  static void describe(engine::ClassBuilder<LogicLv248>& c);
};

}  // namespace levels
