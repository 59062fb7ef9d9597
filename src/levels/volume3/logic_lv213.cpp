/*
 * A coroutine countdown races a linear tween of the car, and `end_` lets whichever finishes first
 * settle the level. Start launches both, and btn counts taps in `index`. The third tap stops the
 * coroutine but leaves the tween running, so its completion is then what ends the level.
 */
#include "levels/volume3/logic_lv213.h"

#include <string>

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

void LogicLv213::Start() {
  StartCoroutine(countdown());
  if (!car || !carendp) return;
  engine::Ref<LogicLv213> me(this);
  tw = engine::tween::moveWorld(car.get(), carendp->worldPosition(), kDriveSeconds).ease(engine::Ease::Linear).onComplete([me] {
    if (me) me->arrived();
  });
}

// Pads to two digits: 5 gives "00:05" and 12 gives "00:12". The minutes are fixed, so it suits
// values from 0 to 59.
void LogicLv213::showTime(int seconds) {
  if (!text) return;
  std::string s = std::to_string(seconds);
  text->text = (seconds < 10 ? "00:0" : "00:") + s;
}

engine::Task LogicLv213::countdown() {
  for (int left = kCountFrom; left >= 1; --left) {
    showTime(left);
    co_await engine::wait(1);
  }
  if (end_) co_return;
  // Set before the kill, so that arrived() could do nothing even if it were still called.
  end_ = true;
  tw.kill();
  showTime(0);
  framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv213::arrived() {
  if (end_) return;
  end_ = true;
  framework::outcome::succeed(*this, t.get());
}

void LogicLv213::showStep(int tapped) {
  for (size_t k = 0; k < steps.size(); ++k)
    if (steps[k]) steps[k]->setActive(static_cast<int>(k) == tapped - 1);
}

void LogicLv213::btn() {
  if (end_) return;
  framework::outcome::replayMark(beep.get());
  ++index;
  if (index > kTapsToStop) return;
  // Passing 0 matches no step, since k would have to be -1, so the third tap hides them all. Tap 1
  // shows steps[0] and tap 2 shows steps[1].
  showStep(index < kTapsToStop ? index : 0);
  if (index != kTapsToStop) return;
  if (g1) g1->setActive(false);
  if (g2) g2->setActive(true);
  StopAllCoroutines();
}

void LogicLv213::ToWin() { framework::outcome::reportWin(); }
void LogicLv213::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv213::describe(engine::ClassBuilder<LogicLv213>& c) {
  c.field("text", &LogicLv213::text).required()
      .field("car", &LogicLv213::car).required()
      .field("carendp", &LogicLv213::carendp).required()
      .field("g1", &LogicLv213::g1)
      .field("g2", &LogicLv213::g2)
      .field("t", &LogicLv213::t).required()
      .field("f", &LogicLv213::f).required()
      .field("beep", &LogicLv213::beep)
      .field("steps", &LogicLv213::steps)
      .method("btn", &LogicLv213::btn)
      .method("ToWin", &LogicLv213::ToWin)
      .method("ToLose", &LogicLv213::ToLose);
}
NOGGLE_COMPONENT(LogicLv213)

}  // namespace levels
