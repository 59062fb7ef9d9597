/*
 * Checks presses against a fixed order while a coroutine runs the clock. The four button handlers
 * all go through press, where a match moves index on and the seventh match wins. A mismatch and
 * the clock running out both end in lose. Either ending sets end_, so later presses change
 * nothing.
 */
#include "levels/volume2/logic_lv204.h"

#include <string>

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
// The button each right press must come from, in order.
constexpr int kOrder[LogicLv204::kPresses] = {1, 2, 2, 2, 3, 3, 4};

// The minutes are fixed at 00, so this fits values from 0 to 59: 9 gives 00:09 and 15 gives 00:15.
std::string clockFace(int seconds) { return (seconds >= 10 ? "00:" : "00:0") + std::to_string(seconds); }
}  // namespace

void LogicLv204::Start() { StartCoroutine(clock()); }

engine::Task LogicLv204::clock() {
  for (int left = kSeconds; left > 0; --left) {
    if (text) text->text = clockFace(left);
    co_await engine::wait(1);
  }
  if (text) text->text = clockFace(0);
  lose();
}

void LogicLv204::press(int button) {
  if (end_) return;
  // index is below kPresses here, because the press that raises it to 7 also sets end_; kOrder is
  // not read past its last entry.
  if (kOrder[index] != button) {
    lose();
    return;
  }
  if (static_cast<size_t>(index) < steps.size() && steps[index]) steps[index]->setActive(true);
  ++index;
  if (index < kPresses) {
    outcome::playRight();
    return;
  }
  end_ = true;
  // Without this the clock would go on counting down behind the success mark.
  StopAllCoroutines();
  outcome::succeed(*this, t.get());
}

void LogicLv204::lose() {
  if (end_) return;
  end_ = true;
  StopAllCoroutines();
  outcome::failAndRestart(*this, f.get());
}

void LogicLv204::btn1() { press(1); }
void LogicLv204::btn2() { press(2); }
void LogicLv204::btn3() { press(3); }
void LogicLv204::btn4() { press(4); }

void LogicLv204::ToWin() { outcome::reportWin(); }
void LogicLv204::ToLose() { outcome::reloadLevel(); }

void LogicLv204::describe(engine::ClassBuilder<LogicLv204>& c) {
  c.field("t", &LogicLv204::t).required()
      .field("f", &LogicLv204::f).required()
      .field("text", &LogicLv204::text).required()
      .field("steps", &LogicLv204::steps)
      .method("btn1", &LogicLv204::btn1)
      .method("btn2", &LogicLv204::btn2)
      .method("btn3", &LogicLv204::btn3)
      .method("btn4", &LogicLv204::btn4)
      .method("ToWin", &LogicLv204::ToWin)
      .method("ToLose", &LogicLv204::ToLose)
      .check([](const LogicLv204& l, engine::SelfCheck& out) {
        if (!l.steps.empty() && l.steps.size() != kPresses) out.report("steps", "must list one object for each of the 7 presses, or none");
      });
}
NOGGLE_COMPONENT(LogicLv204)

}  // namespace levels
