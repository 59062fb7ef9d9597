/*
 * Runs a countdown that ends in drop, which starts the fall of hc as a tween. From there either
 * btn catches it inside the window and wins, or the end of the tween calls dropEnded and the level
 * fails. Both set end_, so whichever comes first settles the level.
 */
#include "levels/volume2/logic_lv201.h"

#include <string>

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kDropTo = -1000, kDropSeconds = 1.2f;
constexpr float kWindowLow = -500, kWindowHigh = -90;
constexpr float kPressedSeconds = 0.2f;
constexpr const char* kShutterSound = "click";
}  // namespace

void LogicLv201::Start() { StartCoroutine(countdown()); }

engine::Task LogicLv201::countdown() {
  for (int left = 3; left > 0; --left) {
    if (text) text->text = std::to_string(left);
    co_await engine::wait(1);
  }
  if (text) text->text = " ";
  drop();
}

void LogicLv201::drop() {
  show(u2, false);
  show(u3, false);
  show(u1, true);
  if (!hc) return;
  falling_ = true;
  engine::Ref<LogicLv201> me(this);
  fall_ = engine::tween::moveLocalY(hc.get(), kDropTo, kDropSeconds).onComplete([me] {
    if (me) me->dropEnded();
  });
}

void LogicLv201::dropEnded() {
  falling_ = false;
  if (end_) return;
  end_ = true;
  outcome::failAndRestart(*this, fal.get());
}

bool LogicLv201::inWindow() const {
  float y = hc->localPosition().y;
  // Both bounds are exclusive: a local y of -300 is a hit, exactly -90 or -500 is a miss.
  return y > kWindowLow && y < kWindowHigh;
}

void LogicLv201::btn() {
  if (end_) return;
  show(d2, true);
  show(d3, true);
  show(d1, false);
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(kShutterSound);
  // Drops the release still pending from an earlier press, so a quick second press keeps the
  // button down for its own full 0.2 s.
  CancelInvoke(&LogicLv201::release);
  Invoke(&LogicLv201::release, kPressedSeconds);
  if (falling_ && !shotSpent_ && inWindow()) {
    end_ = true;
    // Holds hc where it was caught instead of letting it fall on behind the success mark.
    fall_.kill();
    outcome::succeed(*this, tru.get());
    return;
  }
  // A miss does not fail the level here: later presses still move the button, but the fall runs to
  // its end and dropEnded restarts.
  if (falling_) shotSpent_ = true;
}

void LogicLv201::release() {
  show(d2, false);
  show(d3, false);
  show(d1, true);
}

void LogicLv201::ToWin() { outcome::reportWin(); }
void LogicLv201::ToLose() { outcome::reloadLevel(); }

void LogicLv201::describe(engine::ClassBuilder<LogicLv201>& c) {
  c.field("u1", &LogicLv201::u1)
      .field("u2", &LogicLv201::u2)
      .field("u3", &LogicLv201::u3)
      .field("d1", &LogicLv201::d1)
      .field("d2", &LogicLv201::d2)
      .field("d3", &LogicLv201::d3)
      .field("hc", &LogicLv201::hc).required()
      .field("text", &LogicLv201::text).required()
      .field("tru", &LogicLv201::tru).required()
      .field("fal", &LogicLv201::fal).required()
      .method("btn", &LogicLv201::btn)
      .method("ToWin", &LogicLv201::ToWin)
      .method("ToLose", &LogicLv201::ToLose);
}
NOGGLE_COMPONENT(LogicLv201)

}  // namespace levels
