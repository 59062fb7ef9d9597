#pragma once
// Level 277's switch: one press puts `g1` away and shows `g2` in its place (the room lit, then dark with the
// switch reading "off"); what that press wins is the template's.
#include "engine/reflect.h"

namespace levels {

class LogicLv277 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> g1, g2;

  void btn();
  static void describe(engine::ClassBuilder<LogicLv277>& c);
};

}  // namespace levels
