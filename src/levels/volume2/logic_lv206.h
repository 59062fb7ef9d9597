#pragma once
// A typed answer against a clock drawn as pictures: the first picture at once, the next one every second,
// and when the last one shows the time is up and the level starts over. An accepted answer stops the clock;
// the typed answer's own logic wins the level.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace levels {

class LogicLv206 : public engine::Component {
 public:
  engine::Ref<engine::Image> img;     // shows the clock
  std::vector<engine::SpriteRef> s;   // its pictures, from full time to time up
  engine::Ref<engine::GameObject> f;  // failure mark
  std::string tick;                   // sound effect for each second, if any

  // Pictures the clock needs: eight seconds, one picture each, and the last for time up.
  static constexpr int kPictures = 9;

  void Start() override;
  void OnDisable() override;
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv206>& c);

 private:
  void evenT();
  void showPicture(int index);
  engine::Task countdown();
  int joined_ = 0;
};

}  // namespace levels
