#pragma once
// Level 252: the third tap shows `g`; once it is up, a touch released on it or on what holds it (`pull`) ends the
// level through the framework tap logic, with the `mark`.
#include <vector>

#include "engine/reflect.h"

namespace levels {

class LogicLv252 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> g;  // shown on the third tap
  engine::Ref<engine::GameObject> mark;
  // Optional: looks[k] is shown, the others hidden, once k taps have been made (looks[0] before any tap).
  std::vector<engine::Ref<engine::GameObject>> looks;

  void btn();
  void pull();
  static void describe(engine::ClassBuilder<LogicLv252>& c);

  static constexpr int kTapsToShow = 3;

 private:
  int i = 0;  // taps so far
  bool pulled = false;
};

}  // namespace levels
