/*
 * Picks one face at random in Start, puts it on the hidden card and gives each answer button a
 * listener that already knows whether its card is right. A click then passes through answer to the
 * ClickToPassLogic instance, which receives the right or the wrong mark.
 */
#include "levels/volume1/hidden_card_deal.h"

#include "engine/platform.h"
#include "framework/click_to_pass_logic.h"
#include "levels/volume1/logic_lv106.h"

namespace levels {

void HiddenCardDeal::Start() {
  // An empty list has no face to index, so the deal stops before the random pick.
  if (!turner || faces.empty()) return;
  int dealt = engine::platform::randomRange(0, static_cast<int>(faces.size()));
  turner->f = faces[static_cast<size_t>(dealt)];
  engine::Ref<HiddenCardDeal> me(this);
  for (size_t i = 0; i < answers.size(); ++i) {
    auto* button = answers[i] ? answers[i]->getComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // Faces and answers are matched by index alone: if faces[2] is dealt, the click on answers[2]
    // is the right one. Reordering one list means reordering the other.
    bool right = static_cast<int>(i) == dealt;
    button->clickListeners.push_back([me, right] {
      if (me) me->answer(right);
    });
  }
}

void HiddenCardDeal::answer(bool right) {
  framework::ClickToPassLogic* pass = framework::ClickToPassLogic::Instance;
  if (!pass) return;
  if (right) pass->TrueClick(_true.get());
  else pass->FalseClick(_false.get());
}

void HiddenCardDeal::describe(engine::ClassBuilder<HiddenCardDeal>& c) {
  c.field("turner", &HiddenCardDeal::turner)
      .required()
      .field("faces", &HiddenCardDeal::faces)
      .required()
      .field("answers", &HiddenCardDeal::answers)
      .required()
      .field("_true", &HiddenCardDeal::_true)
      .required()
      .field("_false", &HiddenCardDeal::_false)
      .required()
      .check([](const HiddenCardDeal& d, engine::SelfCheck& out) {
        // With three faces and two answers, a deal of index 2 would leave no right card.
        if (d.faces.size() != d.answers.size()) out.report("faces", "needs one face for each answer card");
        for (auto& a : d.answers)
          if (a && !a->getComponent<engine::Button>()) out.report("answers", "each answer card needs a Button");
      });
}
NOGGLE_COMPONENT(HiddenCardDeal)

}  // namespace levels
