#pragma once
// Level 284: ten balls set off one after another towards their parent's middle, each taking `time` seconds,
// with a pause of a third to two thirds of that between launches. A tap on a ball stops it and hides it; the
// tenth tap wins, and any ball that arrives first stops them all and starts the level over. A ball tapped
// while it still waits for its launch counts the same and never sets off.
#include <array>
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv284 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> balls;  // ten, launched in this order
  float time = 1.5f;                                     // one ball's travel time
  engine::Ref<engine::GameObject> t, f, f2;              // success mark, failure marks

  void Start() override;
  void btn(int index);
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv284>& c);

  static constexpr int kLv284Balls = 10;

 private:
  engine::Task launchAll();
  void launch(int index);
  void arrived();
  std::array<engine::Tween, kLv284Balls> ts;
  std::array<bool, kLv284Balls> tapped_{};
  int count = 0;
  bool end_ = false;
};

}  // namespace levels
