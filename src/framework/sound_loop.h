#pragma once
// A sound effect heard again and again while its object is active (a ringing alarm, a dripping tap), until a
// template's button calls Stop; the pictures of the sound (notes, drops) go away with it.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"

namespace framework {

class SoundLoop : public engine::Component {
 public:
  std::string clip;   // the effect's name in data/sounds, without ".wav"
  float every = 1;    // seconds from one start of the clip to the next
  std::vector<engine::Ref<engine::GameObject>> shows;  // hidden when the sound stops

  void OnEnable() override;
  void Stop();
  static void describe(engine::ClassBuilder<SoundLoop>& c);

 private:
  engine::Task repeat();
  bool stopped_ = false;
};

}  // namespace framework
