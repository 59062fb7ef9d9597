/*
 * Wins the level once both points are held at the same moment. Each TwoPointHold passes its
 * finger's down and up to setHeld, which stores the flag, and Update checks the pair every frame.
 * The pass flag ends it all: once set, neither class changes anything more.
 */
#include "framework/click_two_point_to_pass.h"

#include "framework/outcome.h"

namespace framework {

void ClickTwoPointToPass::setHeld(int point, bool held) {
  if (pass) return;
  (point == 1 ? btn1 : btn2) = held;
  // Despite the names, hide1 and hide2 are visible while their point is held and hidden when it is
  // lifted.
  engine::GameObject* shown = (point == 1 ? hide1 : hide2).get();
  if (shown) shown->setActive(held);
}

void ClickTwoPointToPass::Update(float) {
  if (pass || !btn1 || !btn2) return;
  if (isNeedShowObj && showObj) showObj->setActive(true);
  // Set along with the win, so the next frame, with both fingers still down, does not succeed
  // again.
  pass = true;
  outcome::succeed(*this, _true.get());
}

void ClickTwoPointToPass::ToWin() { outcome::reportWin(); }

void ClickTwoPointToPass::describe(engine::ClassBuilder<ClickTwoPointToPass>& c) {
  c.field("hide1", &ClickTwoPointToPass::hide1)
      .field("hide2", &ClickTwoPointToPass::hide2)
      .field("_true", &ClickTwoPointToPass::_true).required()
      .field("isNeedShowObj", &ClickTwoPointToPass::isNeedShowObj)
      .field("showObj", &ClickTwoPointToPass::showObj).requiredWhen(&ClickTwoPointToPass::isNeedShowObj)
      .method("ToWin", &ClickTwoPointToPass::ToWin);
}
NOGGLE_COMPONENT(ClickTwoPointToPass)

void TwoPointHold::d() { hold(true); }
void TwoPointHold::u() { hold(false); }

void TwoPointHold::hold(bool held) {
  // Tested here as well as in setHeld, so that lifting a finger after the win does not bring the
  // raised look back.
  if (!logic || logic->pass) return;
  logic->setHeld(point, held);
  if (released) released->setActive(!held);
}

void TwoPointHold::describe(engine::ClassBuilder<TwoPointHold>& c) {
  c.field("logic", &TwoPointHold::logic).required()
      .field("point", &TwoPointHold::point)
      .check([](const TwoPointHold& h, engine::SelfCheck& out) {
        if (h.point != 1 && h.point != 2) out.report("point", "must be 1 or 2");
      })
      .field("released", &TwoPointHold::released)
      .method("d", &TwoPointHold::d)
      .method("u", &TwoPointHold::u);
}
NOGGLE_COMPONENT(TwoPointHold)

}  // namespace framework
