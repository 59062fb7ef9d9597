/*
 * Joins an outer piece to the middle one when the outer piece is the one dropped. A drop near endP
 * with both upright starts a glide, whose completion calls join; that locks this piece and reports
 * to the middle piece through joinedBy. A crooked drop near the joint bounces off instead.
 */
#include "levels/volume1/logic_lv128_t_or_b.h"

#include "levels/volume1/logic_lv128_m.h"

namespace levels {

// It fits only when both it and the middle piece stand upright: joined crooked it could never be turned again.
void LogicLv128tORb::dropped() {
  if (end || !near(endP.get())) return;
  if (!y || (m && !m->y)) {
    bounceOff();
    return;
  }
  if (!isNeedMoveToEnd) return;
  glideOntoGoal(kGlide).onComplete([self = engine::Ref<LogicLv128tORb>(this)] {
    if (self) self->join();
  });
}

void LogicLv128tORb::join() {
  if (end) return;
  // Set before the rest so that a second glide ending later returns at the check above and reports
  // no second joint; it also makes mayTurn and dropped refuse from here on.
  end = true;
  if (parent) gameObject()->setParent(parent.get(), true);
  setEnabled(false);
  setHitTestable(false);
  playSnap();
  if (m) m->joinedBy(isTop);
}

void LogicLv128tORb::describe(engine::ClassBuilder<LogicLv128tORb>& c) {
  describeTurning(c);
  c.field("isNeedMoveToEnd", &LogicLv128tORb::isNeedMoveToEnd)
      .field("endP", &LogicLv128tORb::endP).required()
      .field("maxDisdance", &LogicLv128tORb::maxDisdance)
      .field("parent", &LogicLv128tORb::parent).required()
      .field("m", &LogicLv128tORb::m).required()
      .field("isTop", &LogicLv128tORb::isTop)
      .field("t", &LogicLv128tORb::t)
      .check([](const LogicLv128tORb& p, engine::SelfCheck& out) {
        if (p.maxDisdance <= 0) out.report("maxDisdance", "must be more than 0 for the piece to reach its joint");
      });
}
NOGGLE_COMPONENT(LogicLv128tORb)

}  // namespace levels
