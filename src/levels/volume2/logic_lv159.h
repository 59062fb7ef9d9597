#pragma once
// Level 159: deals the cards to shuffled places for each attempt, and watches for the way out of the memory game: a quick sweep of the finger to the right, while the cards take input,
// throws every card off the table (Do) and wins.
#include "engine/callback_list.h"
#include "engine/reflect.h"
#include "engine/object.h"
#include "levels/volume2/swipe_tracker.h"

namespace levels {

class LogicLv159 : public engine::Component {
 public:
  static engine::CallbackList Do;  // the cards' fly-out
  engine::Ref<engine::GameObject> tru;  // success mark

  // Rightward travel, in world units, that counts as a sweep when done within a second of the press: a bit more
  // than half the screen's width.
  static constexpr float kSweep = 1.5f;
  static constexpr float kSweepSeconds = 1;

  void Start() override;
  void Update(float dt) override;
  void testBtn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv159>& c);

 private:
  void sweep();
  SwipeTracker swipe_{SwipeTracker::Sweep::RightOnly};
  bool end_ = false;
};

}  // namespace levels
