/*
 * Steps a picture clock in a coroutine and fails the level at the last picture. Start hooks evenT
 * to the shared passToDo event before the countdown begins, and OnDisable unhooks it.
 */
#include "levels/volume2/logic_lv206.h"

#include "framework/control_sound.h"
#include "framework/input_to_pass_logic.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv206::Start() {
  // The callback holds a Ref, so a call after the component is gone does nothing.
  joined_ = framework::InputToPassLogic::passToDo.add([self = engine::Ref<LogicLv206>(this)] {
    if (self) self->evenT();
  });
  StartCoroutine(countdown());
}

void LogicLv206::OnDisable() {
  if (joined_) framework::InputToPassLogic::passToDo.remove(joined_);
  // Zero means not subscribed, so a second OnDisable removes nothing.
  joined_ = 0;
}

void LogicLv206::showPicture(int index) {
  if (!img || index >= static_cast<int>(s.size())) return;
  img->setSprite(s[index]);
  img->SetNativeSize();
}

engine::Task LogicLv206::countdown() {
  // Pictures 0 to 7 stay up for one second each; picture 8 follows after eight seconds and fails
  // at once.
  for (int second = 0; second < kPictures - 1; ++second) {
    showPicture(second);
    if (!tick.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(tick);
    co_await engine::wait(1);
  }
  showPicture(kPictures - 1);
  outcome::failAndRestart(*this, f.get());
}

// The answer was accepted: the clock stops where it is.
void LogicLv206::evenT() { StopAllCoroutines(); }

void LogicLv206::ToLose() { outcome::reloadLevel(); }

void LogicLv206::describe(engine::ClassBuilder<LogicLv206>& c) {
  c.field("img", &LogicLv206::img)
      .required()
      .field("s", &LogicLv206::s)
      .required()
      .field("f", &LogicLv206::f)
      .required()
      .field("tick", &LogicLv206::tick)
      .method("ToLose", &LogicLv206::ToLose)
      .check([](const LogicLv206& l, engine::SelfCheck& out) {
        if (static_cast<int>(l.s.size()) < kPictures) out.report("s", "needs at least 9 pictures, one per second and time up");
      });
}
NOGGLE_COMPONENT(LogicLv206)

}  // namespace levels
