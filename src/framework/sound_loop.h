#pragma once
// A sound effect heard again and again while its object is active (a ringing alarm, a dripping tap), until a
// template's button calls Stop.
#include <string>

#include "engine/reflect.h"
#include "engine/task.h"

namespace framework {

class SoundLoop : public engine::Component {
 public:
  std::string clip;   // the effect's name in data/sounds, without ".wav"
  float every = 1;    // seconds from one start of the clip to the next

  void OnEnable() override;
  void Stop();
  static void describe(engine::ClassBuilder<SoundLoop>& c);

 private:
  engine::Task repeat();
  bool stopped_ = false;
};

}  // namespace framework
