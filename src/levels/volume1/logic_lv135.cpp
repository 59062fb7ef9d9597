/*
 * Counts laid logs in pass and lets the match catch only once pass has reached kLogs. The same
 * counter indexes wood1 and wood2, so both lists must keep the same order. A good strike sets lit,
 * swaps the match pictures and starts two timers at once, Burn for the scene change and ToWin for
 * the result.
 */
#include "levels/volume1/logic_lv135.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr int kLogs = 3;
constexpr float kCatchSeconds = 1.0f;  // from the lit match to the fire
// Counted from the strike, not from the fire: the burning scene shows for 0.8 seconds (1.8 - 1.0)
// before the win, so this must stay above kCatchSeconds.
constexpr float kLv135WinDelay = 1.8f;
}  // namespace

void LogicLv135::WoodBtn() {
  if (pass >= kLogs) return;
  if (static_cast<size_t>(pass) < wood1.size()) show(wood1[pass], false);
  if (static_cast<size_t>(pass) < wood2.size()) show(wood2[pass], true);
  ++pass;
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
}

void LogicLv135::SzBtn() {
  // A second strike would start both timers again and report the win twice.
  if (lit) return;
  if (pass < kLogs) {
    // With no log laid there is nothing to flare, so a bare fireplace gets the wrong feedback
    // alone.
    if (pass > 0) outcome::replayMark(smallFire.get());
    outcome::wrongFeedback(nullptr);  // the match fizzles out on too little wood
    return;
  }
  lit = true;
  show(sz1, false);
  show(sz2, true);
  Invoke(&LogicLv135::Burn, kCatchSeconds);
  outcome::showShield();
  Invoke(&LogicLv135::ToWin, kLv135WinDelay);
  outcome::playRight();
}

void LogicLv135::Burn() {
  show(p1, false);
  show(p2, true);
}

void LogicLv135::ToWin() { outcome::reportWin(); }

void LogicLv135::describe(engine::ClassBuilder<LogicLv135>& c) {
  c.field("wood1", &LogicLv135::wood1).required()
      .field("wood2", &LogicLv135::wood2).required()
      .field("sz1", &LogicLv135::sz1).required()
      .field("sz2", &LogicLv135::sz2).required()
      .field("p1", &LogicLv135::p1).required()
      .field("p2", &LogicLv135::p2).required()
      .field("smallFire", &LogicLv135::smallFire)
      .method("WoodBtn", &LogicLv135::WoodBtn)
      .method("SzBtn", &LogicLv135::SzBtn)
      .method("Burn", &LogicLv135::Burn)
      .method("ToWin", &LogicLv135::ToWin)
      .check([](const LogicLv135& l, engine::SelfCheck& out) {
        if (l.wood1.size() != kLogs) out.report("wood1", "needs the three logs as they lie before they are laid");
        if (l.wood2.size() != kLogs) out.report("wood2", "needs the three logs as they lie on the fireplace");
      });
}
NOGGLE_COMPONENT(LogicLv135)

}  // namespace levels
