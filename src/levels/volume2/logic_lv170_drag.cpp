/*
 * Links pieces by references, so that acting on one changes what another may do. btn turns this
 * piece over and then frees u, press either passes the touch to the base drag or plays a refusal,
 * and arrive arms d or, for a winning piece, ends the level.
 */
#include "levels/volume2/logic_lv170_drag.h"

#include "engine/tween.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv170Drag::btn() {
  if (end) return;
  end = true;
  outcome::playRight();
  engine::tween::rotateLocal(gameObject(), {0, 0, -180}, 0.5f).onComplete([self = engine::Ref<LogicLv170Drag>(this)] {
    // Half a second has passed by now, so both this piece and u are tested again before use.
    if (!self || !self->u) return;
    self->u->locked = false;
    self->u->setEnabled(true);
  });
}

void LogicLv170Drag::press(const engine::PointerEvent& e) {
  if (reacts()) {
    LevelDrag::press(e);
    return;
  }
  // A second shake started during the first would read a shifted position as the resting place and
  // leave the piece there.
  if (refusal_.active()) return;
  outcome::wrongFeedback(nullptr);
  engine::GameObject* piece = gameObject();
  const engine::Vec3 at = piece->localPosition();
  refusal_ = engine::tween::moveLocalX(piece, at.x + 14, 0.06f).loops(4, true).onComplete([piece, at] { piece->setLocalPosition(at); });
}

void LogicLv170Drag::arrive() {
  bool won = isMoveToEndWin;
  if (won) {
    show(g1, false);
    show(g2, true);
    gameObject()->setActive(false);
    outcome::succeed(*this, isNeedTru ? tru.get() : nullptr);
  }
  show(endpu, true);
  if (d) {
    // Target and flag go together: endp3 is where d has to land, and the flag makes that landing
    // the win.
    d->endP = endp3;
    d->isMoveToEndWin = true;
  }
  if (u) u->gameObject()->setActive(false);
  if (!won) {
    lowerShield();
    outcome::playRight();
  }
  markMovedToEnd();
}

void LogicLv170Drag::ToWin() { outcome::reportWin(); }

void LogicLv170Drag::describe(engine::ClassBuilder<LogicLv170Drag>& c) {
  describeLevelDrag(c);
  c.field("isd", &LogicLv170Drag::isd)
      .field("u", &LogicLv170Drag::u)
      .field("d", &LogicLv170Drag::d)
      .field("endp3", &LogicLv170Drag::endp3)
      .field("endpu", &LogicLv170Drag::endpu)
      .field("g1", &LogicLv170Drag::g1)
      .field("g2", &LogicLv170Drag::g2)
      .field("locked", &LogicLv170Drag::locked)
      .method("btn", &LogicLv170Drag::btn)
      .method("ToWin", &LogicLv170Drag::ToWin)
      .check([](const LogicLv170Drag& p, engine::SelfCheck& out) {
        if (p.d) out.needs("endp3", p.endp3, "a landing hands it to piece d");
      });
}
NOGGLE_COMPONENT(LogicLv170Drag)

}  // namespace levels
