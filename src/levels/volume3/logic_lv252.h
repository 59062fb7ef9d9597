#pragma once
// Level 252: the third tap shows `g`; a framework tap logic on `g` ends the level.
#include <vector>

#include "engine/reflect.h"

namespace levels {

class LogicLv252 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> g;  // shown on the third tap
  // Optional: looks[k] is shown, the others hidden, once k taps have been made (looks[0] before any tap).
  std::vector<engine::Ref<engine::GameObject>> looks;

  void btn();
  static void describe(engine::ClassBuilder<LogicLv252>& c);

  static constexpr int kTapsToShow = 3;

 private:
  int i = 0;  // taps so far
};

}  // namespace levels
