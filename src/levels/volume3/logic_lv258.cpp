/*
 * A press is judged when it ends: `d` numbers it and resets the clock, Update adds up the frames,
 * and `u` compares the length with what that number calls for. `decided` shuts both handlers once
 * the level is won or lost.
 */
#include "levels/volume3/logic_lv258.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv258::d() {
  if (decided) return;
  ++index;
  time = 0;
  b = true;
}

void LogicLv258::Update(float dt) {
  if (b) time += dt;
}

void LogicLv258::u() {
  // A release with no press open is ignored, so it is never judged by an old time.
  if (!b || decided) return;
  b = false;
  bool wasLong = time >= kLongSeconds;
  // Press 4 held for 0.3 s gives false against true, and the level fails.
  if (wasLong != mustBeLong(index)) {
    decided = true;
    outcome::failAndRestart(*this, f.get());
    return;
  }
  // `index` already includes this press, so press 4 lights gs[3].
  if (index - 1 < static_cast<int>(gs.size()) && gs[index - 1]) gs[index - 1]->setActive(true);
  if (index < kPresses) return;
  decided = true;
  outcome::succeed(*this, t.get());
}

void LogicLv258::ToWin() { outcome::reportWin(); }
void LogicLv258::ToLose() { outcome::reloadLevel(); }

void LogicLv258::describe(engine::ClassBuilder<LogicLv258>& c) {
  c.field("gs", &LogicLv258::gs).required()
      .field("t", &LogicLv258::t).required()
      .field("f", &LogicLv258::f).required()
      .check([](const LogicLv258& l, engine::SelfCheck& out) {
        if (l.gs.size() < kPresses) out.report("gs", "needs one object for each of the seven presses");
      })
      .method("d", &LogicLv258::d)
      .method("u", &LogicLv258::u)
      .method("ToWin", &LogicLv258::ToWin)
      .method("ToLose", &LogicLv258::ToLose);
}
NOGGLE_COMPONENT(LogicLv258)

}  // namespace levels
