/*
 * Counts taps, shows the look whose index equals the count, and lets `pull` end the level once,
 * after enough taps.
 */
#include "levels/volume3/logic_lv252.h"

#include "engine/object.h"
#include "framework/click_to_pass_logic.h"

namespace levels {

void LogicLv252::btn() {
  ++i;
  // A count past the last index matches no entry, so all looks are hidden.
  for (size_t k = 0; k < looks.size(); ++k)
    if (looks[k]) looks[k]->setActive(static_cast<int>(k) == i);
  if (i == kTapsToShow && g) g->setActive(true);
}

void LogicLv252::pull() {
  // `pulled` is set only when the tap logic exists, so a pull made without it can be repeated.
  if (i < kTapsToShow || pulled || !framework::ClickToPassLogic::Instance) return;
  pulled = true;
  framework::ClickToPassLogic::Instance->TrueClick(mark.get());
}

void LogicLv252::describe(engine::ClassBuilder<LogicLv252>& c) {
  c.field("g", &LogicLv252::g).required()
      .field("mark", &LogicLv252::mark).required()
      .field("looks", &LogicLv252::looks)
      .method("btn", &LogicLv252::btn)
      .method("pull", &LogicLv252::pull);
}
NOGGLE_COMPONENT(LogicLv252)

}  // namespace levels
