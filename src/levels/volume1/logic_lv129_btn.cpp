/*
 * Counts distinct button presses towards a shared total. Start hooks btn to the Button on the same
 * object, and btn lights this button, raises the static count and either wins the level or plays
 * the press sound.
 */
#include "levels/volume1/logic_lv129_btn.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv129Btn::Start() {
  // The count is static and outlives the buttons, so a new run must clear it. Every button does
  // so, which means all of them have to start before the first press.
  count = 0;
  auto* button = gameObject()->getComponent<engine::Button>();
  if (!button) return;
  engine::Ref<LogicLv129Btn> self(this);
  button->clickListeners.push_back([self] {
    if (self) self->btn();
  });
}

void LogicLv129Btn::btn() {
  if (thisDone) return;
  thisDone = true;
  ++count;
  if (dg) dg->setActive(true);
  if (auto* image = gameObject()->getComponent<engine::Image>()) image->color = engine::Color{1, 1, 1, 1};
  // With targetCount 8, the eighth different button wins and returns early, so the last press
  // skips its own sound.
  if (count == targetCount) {
    outcome::succeed(*this, t.get());
    return;
  }
  if (!sound.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(sound);
}

void LogicLv129Btn::ToWin() { outcome::reportWin(); }

void LogicLv129Btn::describe(engine::ClassBuilder<LogicLv129Btn>& c) {
  c.field("targetCount", &LogicLv129Btn::targetCount)
      .field("dg", &LogicLv129Btn::dg)
      .field("t", &LogicLv129Btn::t)
      .field("sound", &LogicLv129Btn::sound)
      .method("btn", &LogicLv129Btn::btn)
      .method("ToWin", &LogicLv129Btn::ToWin)
      .check([](const LogicLv129Btn& b, engine::SelfCheck& out) {
        if (b.targetCount <= 0) out.report("targetCount", "must be more than 0");
        if (!b.gameObject()->getComponent<engine::Button>()) out.report("btn", "needs a Button on the same object to count its taps");
      });
}
NOGGLE_COMPONENT(LogicLv129Btn)

}  // namespace levels
