#pragma once
// Level 106's dealer: each time the level starts, the magician's hidden card is dealt afresh from the faces of
// the answer cards, and only the answer card with that face is right. A player who only guesses cannot rule
// cards out over restarts; a peek always tells.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv106;

class HiddenCardDeal : public engine::Component {
 public:
  engine::Ref<LogicLv106> turner;                   // the hidden card: its back side is dealt here
  std::vector<engine::SpriteRef> faces;             // the answer cards' faces, in the order of `answers`
  std::vector<engine::Ref<engine::GameObject>> answers;  // the answer cards, each with a Button
  engine::Ref<engine::GameObject> _true, _false;

  void Start() override;
  static void describe(engine::ClassBuilder<HiddenCardDeal>& c);

 private:
  void answer(bool right);
};

}  // namespace levels
