#pragma once
// Level 127: a finger rubbed on the sun puts it out. The path the finger travels within 0.6 world units of the
// sun's centre is added up; lifting the finger and touching the sun again adds the jump between the two
// points, while a touch off the sun breaks the path. The sun fades as the rubbing goes on, and after 5 world
// units it is gone: sun2 shows instead and the level is won.
#include <utility>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv127 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sun;   // what is rubbed; its images fade as the rubbing goes on
  engine::Ref<engine::GameObject> sun2;  // the scene once the sun is gone
  engine::Ref<engine::GameObject> t;     // success mark

  static constexpr float kReach = 0.6f;   // world units from the sun's centre
  static constexpr float kToRubOut = 5;   // world units of rubbing
  static constexpr float kFaintest = 0.3f;  // the sun's opacity just before it goes

  void Start() override;
  void Update(float) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv127>& c);

 private:
  engine::Vec3 fingerWorld();
  void fade();
  void rubOut();

  static constexpr engine::Vec3 kOffSun{999, 999, 999};
  engine::Vec3 lastV = kOffSun;  // the finger in the previous frame, or kOffSun when it was off the sun
  engine::Vec3 lastTouched_ = kOffSun;  // where a finger last touched the screen
  float distance = 0;
  bool end = false;
  std::vector<std::pair<engine::Graphic*, float>> faded_;  // the sun's pictures and their own opacity
};

}  // namespace levels
