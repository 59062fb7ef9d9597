/*
 * Handles the drop of the middle piece: chooseJoint picks a joint, dropped checks the distance and
 * that both pieces stand upright, and join attaches the other piece once the glide ends. A joint
 * can also be made from the other side, when the outer piece calls joinedBy itself. Both paths
 * meet in joinedBy, which counts the joint and lets endCheck decide the win.
 */
#include "levels/volume1/logic_lv128_m.h"

#include "framework/outcome.h"
#include "levels/volume1/logic_lv128_t_or_b.h"

namespace levels {

namespace outcome = framework::outcome;

// The joint still free that lies nearer, the top one when both are equally far.
engine::GameObject* LogicLv128m::chooseJoint() const {
  if (bBottom) return endpTop.get();
  if (!bTop && endpTop && endpBottom) {
    engine::Vec3 at = gameObject()->worldPosition();
    float top = engine::Vec3::distance(at, endpTop->worldPosition());
    float bottom = engine::Vec3::distance(at, endpBottom->worldPosition());
    // Equal distances fall through to the bottom joint: 40 against 55 gives the top, 40 against 40
    // the bottom.
    if (top < bottom) return endpTop.get();
  }
  return endpBottom.get();
}

void LogicLv128m::dropped() {
  engine::GameObject* joint = chooseJoint();
  // mayTurn measures nearness to endP, so the joint chosen here also decides whether a later tap
  // may turn the piece.
  endP = joint;
  if (!near(joint)) return;
  bool top = joint == endpTop.get();
  LogicLv128tORb* other = (top ? dmT : dmB).get();
  // Both must stand upright: joined crooked, neither could be turned again.
  if (!y || (other && !other->y)) {
    bounceOff();
    return;
  }
  if (!isNeedMoveToEnd) return;
  glideOntoGoal(kGlide).onComplete([self = engine::Ref<LogicLv128m>(this), top] {
    if (self) self->join(top);
  });
}

void LogicLv128m::join(bool top) {
  // The outer piece may have made this joint while the glide ran. Counting it twice would bring
  // passCount to 3 with both joints made, and endCheck accepts only 2.
  if (top ? bTop : bBottom) return;
  LogicLv128tORb* other = (top ? dmT : dmB).get();
  if (other) {
    other->setEnabled(false);
    other->gameObject()->setParent(gameObject(), true);
  }
  playSnap();
  joinedBy(top);
}

void LogicLv128m::joinedBy(bool top) {
  ++passCount;
  (top ? bTop : bBottom) = true;
  endCheck();
}

void LogicLv128m::endCheck() {
  if (passCount == 2 && bTop && bBottom) outcome::succeed(*this, t.get());
}

void LogicLv128m::ToWin() { outcome::reportWin(); }

void LogicLv128m::describe(engine::ClassBuilder<LogicLv128m>& c) {
  describeTurning(c);
  c.field("isNeedMoveToEnd", &LogicLv128m::isNeedMoveToEnd)
      .field("maxDisdance", &LogicLv128m::maxDisdance)
      .field("endpTop", &LogicLv128m::endpTop).required()
      .field("endpBottom", &LogicLv128m::endpBottom).required()
      .field("dmT", &LogicLv128m::dmT).required()
      .field("dmB", &LogicLv128m::dmB).required()
      .field("t", &LogicLv128m::t)
      .field("passCount", &LogicLv128m::passCount)
      .field("bTop", &LogicLv128m::bTop)
      .field("bBottom", &LogicLv128m::bBottom)
      .method("ToWin", &LogicLv128m::ToWin)
      .check([](const LogicLv128m& p, engine::SelfCheck& out) {
        if (p.maxDisdance <= 0) out.report("maxDisdance", "must be more than 0 for the piece to reach a joint");
      });
}
NOGGLE_COMPONENT(LogicLv128m)

}  // namespace levels
