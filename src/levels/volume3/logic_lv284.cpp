/*
 * Launches balls from a coroutine while taps and arrivals compete to end the level. Each ball has
 * one slot in `ts` for its movement and one in `tapped_`. Whichever comes first, the tenth tap or
 * an arrival, sets `end_`, which makes later taps and arrivals do nothing, and stops the remaining
 * launches.
 */
#include "levels/volume3/logic_lv284.h"

#include "engine/object.h"
#include "engine/platform.h"
#include "framework/outcome.h"

namespace levels {

void LogicLv284::Start() { StartCoroutine(launchAll()); }

engine::Task LogicLv284::launchAll() {
  co_await engine::wait(1);
  for (int i = 0; i < kLv284Balls; ++i) {
    if (end_) co_return;
    launch(i);
    // With `time` at 1.5 the pause is 0.5 to 1 s, shorter than the travel, so several balls can be
    // under way at once. There is no pause after the last.
    if (i + 1 < kLv284Balls) co_await engine::wait(engine::platform::randomRange(time / 3, 2 * time / 3));
  }
}

void LogicLv284::launch(int index) {
  // A ball tapped before its turn is skipped here, though its pause still passes.
  if (tapped_[index] || index >= static_cast<int>(balls.size()) || !balls[index]) return;
  engine::Ref<LogicLv284> me(this);
  ts[index] = engine::tween::moveLocal(balls[index].get(), {0, 0, 0}, time).ease(engine::Ease::Linear).onComplete([me] {
    if (me) me->arrived();
  });
}

void LogicLv284::arrived() {
  if (end_) return;
  end_ = true;
  StopAllCoroutines();
  // Without this the other balls would keep moving after the loss.
  for (engine::Tween& move : ts) move.kill();
  if (f2) f2->setActive(true);
  framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv284::btn(int index) {
  // `tapped_` makes a second tap on the same ball count for nothing, so ten taps means ten
  // different balls.
  if (end_ || index < 0 || index >= kLv284Balls || tapped_[index]) return;
  tapped_[index] = true;
  ts[index].kill();
  if (index < static_cast<int>(balls.size()) && balls[index]) balls[index]->setActive(false);
  if (++count < kLv284Balls) return;
  end_ = true;
  StopAllCoroutines();
  framework::outcome::succeed(*this, t.get());
}

void LogicLv284::ToWin() { framework::outcome::reportWin(); }
void LogicLv284::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv284::describe(engine::ClassBuilder<LogicLv284>& c) {
  c.field("balls", &LogicLv284::balls).required()
      .field("time", &LogicLv284::time)
      .field("t", &LogicLv284::t).required()
      .field("f", &LogicLv284::f).required()
      .field("f2", &LogicLv284::f2)
      .check([](const LogicLv284& l, engine::SelfCheck& out) {
        if (l.balls.size() != kLv284Balls) out.report("balls", "must list exactly ten balls");
        if (l.time <= 0) out.report("time", "must be above 0");
      })
      .method("btn", &LogicLv284::btn)
      .method("ToWin", &LogicLv284::ToWin)
      .method("ToLose", &LogicLv284::ToLose);
}
NOGGLE_COMPONENT(LogicLv284)

}  // namespace levels
