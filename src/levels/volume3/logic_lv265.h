#pragma once
// Level 265: the sun goes down, then the moon; once the night is over a cloud turns up, and a tap on it brings the
// rain. How sun and moon are moved is the template's (framework drags).
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv265 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sun, moon, night, cloud;
  engine::Ref<engine::GameObject> f1, f2, f3;  // the pictures of the three stages
  engine::Ref<engine::Image> rain;
  engine::Ref<engine::GameObject> t;

  void Update(float dt) override;
  void btn();  // the cloud
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv265>& c);

  static constexpr float kSetBelowY = -280.0f;
  static constexpr float kRainSeconds = 1.0f;

 private:
  void rained();
  int i = 0;  // 0 day, 1 night, 2 the cloud is out, 3 raining
};

}  // namespace levels
