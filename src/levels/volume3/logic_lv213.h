#pragma once
// Level 213: a five-second countdown runs while a car needs seven seconds to arrive. Three taps stop the
// countdown (the one waiting is told to hold on: `g1` goes, `g2` comes), and the car then arrives and wins.
// The countdown reaching "00:00" first stops the car and starts the level over. The car drives at a steady
// speed, so at "00:00" it is plainly still short of where it was going. Taps before the third can each show a
// step of the waiting one's reaction.
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv213 : public engine::Component {
 public:
  engine::Ref<engine::Text> text;                // the countdown, "00:05" down to "00:00"
  engine::Ref<engine::GameObject> car, carendp;  // what drives, and where it arrives
  engine::Ref<engine::GameObject> g1, g2;        // hidden and shown by the third tap
  engine::Ref<engine::GameObject> t, f;          // success and failure marks
  engine::Ref<engine::GameObject> beep;          // shown afresh on every tap (a horn's "beep")
  std::vector<engine::Ref<engine::GameObject>> steps;  // steps[k] shown after tap k + 1, until the third

  void Start() override;
  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv213>& c);

  static constexpr int kCountFrom = 5;
  static constexpr float kDriveSeconds = 7;
  static constexpr int kTapsToStop = 3;

 private:
  engine::Task countdown();
  void showTime(int seconds);
  void arrived();
  void showStep(int tapped);
  int index = 0;
  engine::Tween tw;
  bool end_ = false;
};

}  // namespace levels
