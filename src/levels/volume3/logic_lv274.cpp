/*
 * Measures the distance between two objects every frame and wins the first time it is small
 * enough.
 */
#include "levels/volume3/logic_lv274.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv274::Update(float) {
  constexpr float lv274MeetWithin = 0.5f;  // world units
  constexpr float lv274WinAfter = 1.0f;
  // `met_` keeps later frames from reporting the win again while the objects stay close.
  if (met_ || !g1 || !g2) return;
  // The limit itself does not count: objects 0.3 apart in x and 0.4 in y are exactly 0.5 apart and
  // have not met.
  if (engine::Vec3::distance(g1->worldPosition(), g2->worldPosition()) >= lv274MeetWithin) return;
  met_ = true;
  outcome::succeed(*this, t.get(), lv274WinAfter);
}

void LogicLv274::ToWin() { outcome::reportWin(); }

void LogicLv274::describe(engine::ClassBuilder<LogicLv274>& c) {
  c.field("g1", &LogicLv274::g1).required()
      .field("g2", &LogicLv274::g2).required()
      .field("t", &LogicLv274::t).required()
      .method("ToWin", &LogicLv274::ToWin);
}
NOGGLE_COMPONENT(LogicLv274)

}  // namespace levels
