/*
 * Starts a single linear tween on its own object and shows `g` from the tween's completion. The
 * callback keeps a reference to `g` instead of this component and tests it before use.
 */
#include "levels/volume3/logic_lv248.h"

#include "engine/object.h"
#include "engine/tween.h"

namespace levels {

void LogicLv248::Start() {
  constexpr float lv248ScrollTo = -5500;
  engine::Ref<engine::GameObject> shown = g;
  engine::tween::moveLocalX(gameObject(), lv248ScrollTo, scrollSeconds)
      .ease(engine::Ease::Linear)
      .onComplete([shown] {
        if (shown) shown->setActive(true);
      });
}

void LogicLv248::describe(engine::ClassBuilder<LogicLv248>& c) {
  c.field("g", &LogicLv248::g).required()
      .field("scrollSeconds", &LogicLv248::scrollSeconds)
      .check([](const LogicLv248& l, engine::SelfCheck& out) {
        // This only reports; Start hands the value to the tween unchanged.
        if (l.scrollSeconds <= 0) out.report("scrollSeconds", "must be more than 0");
      });
}
NOGGLE_COMPONENT(LogicLv248)

}  // namespace levels
