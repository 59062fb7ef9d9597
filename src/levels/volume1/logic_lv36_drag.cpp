/*
 * Judges each drop by the object's local position against a box. Inside it, nothing is changed
 * here; outside it, dontMoveToOri is set and the success sequence starts with t as its mark.
 */
#include "levels/volume1/logic_lv36_drag.h"

#include "framework/outcome.h"

namespace levels {

// The edge itself still belongs to the play area.
bool LogicLv36Drag::outsideBox() const {
  engine::Vec3 p = gameObject()->localPosition();
  // With the default box, x = 550 is still inside and x = 551 is outside; leaving on one axis is
  // enough.
  return p.x > xMax || p.x < xMin || p.y > yMax || p.y < yMin;
}

void LogicLv36Drag::dropped() {
  if (!outsideBox()) return;
  dontMoveToOri = true;
  framework::outcome::succeed(*this, t.get());
}

void LogicLv36Drag::ToWin() { framework::outcome::reportWin(); }

void LogicLv36Drag::describe(engine::ClassBuilder<LogicLv36Drag>& c) {
  c.field("xMin", &LogicLv36Drag::xMin)
      .field("xMax", &LogicLv36Drag::xMax)
      .field("yMin", &LogicLv36Drag::yMin)
      .field("yMax", &LogicLv36Drag::yMax)
      .field("dontMoveToOri", &LogicLv36Drag::dontMoveToOri)
      .field("t", &LogicLv36Drag::t).required()
      .method("ToWin", &LogicLv36Drag::ToWin)
      .check([](const LogicLv36Drag& d, engine::SelfCheck& out) {
        // One report, filed under xMin, covers both axes.
        if (d.xMin >= d.xMax || d.yMin >= d.yMax) out.report("xMin", "the play-area box has its minimum at or above its maximum");
      });
}
NOGGLE_COMPONENT(LogicLv36Drag)

}  // namespace levels
