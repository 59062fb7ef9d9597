#pragma once
// Level 64: Start sets a light running along five lamps, one step every 0.2 s; Stop wins while the middle lamp
// (lamp 2) is lit and restarts the level on any other.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv64 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> btns;  // the five lamps
  engine::SpriteRef btn1, btn2;                  // lamp off, lamp on
  engine::Ref<engine::GameObject> stopBtn;
  engine::Ref<engine::GameObject> t;

  void StartBtn();
  void StopBtn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv64>& c);

 private:
  engine::Task run();
  void light(int lamp, bool on);
  int index = 0;  // the lit lamp, 0..4
  bool running = false;
  bool end = false;
};

}  // namespace levels
