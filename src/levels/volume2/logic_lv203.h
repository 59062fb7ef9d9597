#pragma once
// A button that makes an eye blink: the lid fades shut, stays shut for a moment with the open eye gone, then
// fades open again. Presses during a blink are ignored. What a blink is good for is up to the rest of the level.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv203 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> t;    // shown on the first press and kept
  engine::Ref<engine::Image> i;         // the closed lid, faded in and out
  engine::Ref<engine::GameObject> eye;  // the open eye, hidden while the lid is shut

  void btn();
  static void describe(engine::ClassBuilder<LogicLv203>& c);

 private:
  void lidShut();
  void lidLift();
  void lidOpen();
  bool b = false;  // a blink runs
};

}  // namespace levels
