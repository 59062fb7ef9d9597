#pragma once
// Waits counted from the start of an effect instead of from the frame a wait ended, so a long-running
// pulse or twinkle keeps its period whatever the frame length.
#include <algorithm>

#include "engine/task.h"
#include "engine/world.h"

namespace framework {

class MotionClock {
 public:
  MotionClock() : start_(engine::World::get().gameTime()) {}

  // Waits until `seconds` more have passed on the effect's own timeline.
  engine::WaitRequest after(float seconds) {
    elapsed_ += std::max(0.0f, seconds);
    double left = start_ + elapsed_ - engine::World::get().gameTime();
    return engine::wait(static_cast<float>(std::max(0.0, left)));
  }

 private:
  double start_;
  double elapsed_ = 0;
};

}  // namespace framework
