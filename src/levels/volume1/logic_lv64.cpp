/*
 * Runs a light along a row of lamps and judges the lamp it stops on. StartBtn launches the run
 * coroutine, which moves index on by one each step, and StopBtn halts it and compares index with
 * the middle lamp. running keeps a second coroutine from starting, and end makes the first stop
 * final.
 */
#include "levels/volume1/logic_lv64.h"

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv64StepSeconds = 0.2f;
constexpr int kLv64MaxSteps = 9999;
constexpr int kMiddleLamp = 2;
}  // namespace

void LogicLv64::light(int lamp, bool on) {
  // Bad indexes and empty slots are ignored, so run may light lamp 0 before it knows whether there
  // are lamps.
  if (lamp < 0 || lamp >= static_cast<int>(btns.size()) || !btns[lamp]) return;
  btns[lamp]->setSprite(on ? btn2 : btn1);
}

engine::Task LogicLv64::run() {
  index = 0;
  light(index, true);
  int lamps = static_cast<int>(btns.size());
  // Testing lamps > 0 keeps the modulo below from dividing by zero.
  for (int step = 0; step < kLv64MaxSteps && lamps > 0; ++step) {
    co_await engine::wait(kLv64StepSeconds);
    light(index, false);
    // Wraps round: with 5 lamps, 4 is followed by 0.
    index = (index + 1) % lamps;
    light(index, true);
  }
}

void LogicLv64::StartBtn() {
  if (end || running) return;
  running = true;
  if (stopBtn) stopBtn->setActive(true);
  StartCoroutine(run());
}

void LogicLv64::StopBtn() {
  if (end || !running) return;
  end = true;
  StopAllCoroutines();
  // index counts from 0, so 2 is the third lamp, the middle one in a row of five.
  if (index == kMiddleLamp) framework::outcome::succeed(*this, t.get());
  else framework::outcome::failAndRestart(*this, nullptr);
}

void LogicLv64::ToWin() { framework::outcome::reportWin(); }
void LogicLv64::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv64::describe(engine::ClassBuilder<LogicLv64>& c) {
  c.field("btns", &LogicLv64::btns).required()
      .field("btn1", &LogicLv64::btn1).required()
      .field("btn2", &LogicLv64::btn2).required()
      .field("stopBtn", &LogicLv64::stopBtn).required()
      .field("t", &LogicLv64::t).required()
      .method("StartBtn", &LogicLv64::StartBtn)
      .method("StopBtn", &LogicLv64::StopBtn)
      .method("ToWin", &LogicLv64::ToWin)
      .method("ToLose", &LogicLv64::ToLose);
}
NOGGLE_COMPONENT(LogicLv64)

}  // namespace levels
