#pragma once
// A piece of level 270: dragged into one of the holder's free places it takes it (leaving the place it had);
// dropped where there is no free place it leaves its place and glides back to where it started.
#include "engine/reflect.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv270;

class LogicLv270Drag : public framework::LevelDrag {
 public:
  engine::Ref<LogicLv270> lv270;  // the level's holder

  static void describe(engine::ClassBuilder<LogicLv270Drag>& c);

 protected:
  Rules rules() const override { return {.marksRetry = true, .oneFinger = true}; }
  void hit(const Reach& reach) override;
  void arrive() override;
  void sendBack() override;

 private:
  int place_ = -1;  // the place this piece holds
};

}  // namespace levels
