#pragma once
// Level 129: one of the buttons that must all be pressed. Each button counts once however often it is tapped:
// it lights up (its image turns from its dim tint to full colour and dg shows) and, when it is the last one
// (the count reaches targetCount), the level is won. Each button binds its own Button when it starts.
#include <string>

#include "engine/reflect.h"

namespace levels {

class LogicLv129Btn : public engine::Component {
 public:
  inline static int count = 0;         // buttons pressed so far
  int targetCount = 8;
  engine::Ref<engine::GameObject> dg;  // shown once this button is pressed
  engine::Ref<engine::GameObject> t;   // success mark
  std::string sound;                   // the effect a first press plays

  void Start() override;
  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv129Btn>& c);

 private:
  bool thisDone = false;
};

}  // namespace levels
