/*
 * Counts landings in `i` and treats the first differently from later ones: the first joins two
 * parts and retargets the carrier, the next swaps the carrier for the finished object and wins.
 * The button works apart from that count.
 */
#include "levels/volume3/logic_lv273.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv273::endMove() {
  constexpr float lv273WinAfter = 1.1f;
  if (++i == 1) {
    if (xian && ct2) {
      xian->gameObject()->setParent(ct2->gameObject(), true);
      // `xian` now moves as a child of `ct2`, so its own drag component is switched off.
      xian->setEnabled(false);
      // Without this new target `ct2` would not be aimed at `ct1` for the second landing.
      ct2->endP = ct1;
    }
    if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("click");
    return;
  }
  if (ct2) ct2->gameObject()->setActive(false);
  if (ct12) ct12->setActive(true);
  outcome::succeed(*this, t.get(), lv273WinAfter);
}

// The two steps are independent: with no `ct2p` set, `ct2` stays where it is but `ct1` is still
// hidden.
void LogicLv273::btn() {
  if (ct2 && ct2p) ct2->gameObject()->setWorldPosition(ct2p->worldPosition());
  if (ct1) ct1->setActive(false);
}

void LogicLv273::ToWin() { outcome::reportWin(); }

void LogicLv273::describe(engine::ClassBuilder<LogicLv273>& c) {
  c.field("ct1", &LogicLv273::ct1).required()
      .field("ct2", &LogicLv273::ct2).required()
      .field("ct2p", &LogicLv273::ct2p)
      .field("xian", &LogicLv273::xian).required()
      .field("ct12", &LogicLv273::ct12).required()
      .field("t", &LogicLv273::t).required()
      .method("btn", &LogicLv273::btn)
      .method("endMove", &LogicLv273::endMove)
      .method("ToWin", &LogicLv273::ToWin);
}
NOGGLE_COMPONENT(LogicLv273)

}  // namespace levels
