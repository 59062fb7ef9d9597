#include "levels/volume2/logic_lv143_drag.h"

#include "engine/object.h"
#include "engine/world.h"
#include "framework/click_to_pass_logic.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr int kGoals = 5;
}  // namespace

void LogicLv143Drag::Start() {
  LevelDrag::Start();
  passNum = 0;
  if (auto* button = gameObject()->getComponent<engine::Button>()) {
    button->clickListeners.push_back([self = engine::Ref<LogicLv143Drag>(this)] {
      if (self) self->Tap();
    });
  }
}

void LogicLv143Drag::arrive() {
  EnableButton();
  lowerShield();
  ++passNum;
  if (endP) engine::World::get().destroy(endP.get());
  if (auto* image = gameObject()->getComponent<engine::Image>(); image && money) {
    image->setSprite(money);
    image->SetNativeSize();
  }
  oriP = gameObject()->localPosition();
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("tick");
  if (isNeedMoveToEndClick && passNum >= kGoals && framework::ClickToPassLogic::Instance)
    framework::ClickToPassLogic::Instance->movedToEnd = true;
  if (isMoveToEndWin) winAfterDrop();
}

void LogicLv143Drag::Tap() {
  if (won) return;
  if (passNum < kGoals) {
    outcome::replayMark(f.get());
    return;
  }
  won = true;
  outcome::succeed(*this, t.get());
}

void LogicLv143Drag::describe(engine::ClassBuilder<LogicLv143Drag>& c) {
  describeShared(c);
  c.field("money", &LogicLv143Drag::money)
      .field("t", &LogicLv143Drag::t).required()
      .field("f", &LogicLv143Drag::f).required()
      .method("Tap", &LogicLv143Drag::Tap)
      .check([](const LogicLv143Drag& d, engine::SelfCheck& out) {
        size_t goals = 0;
        for (const auto& p : d.endPs) goals += p ? 1 : 0;
        if (goals < kGoals) out.report("endPs", "needs at least five goals to collect");
      });
}
NOGGLE_COMPONENT(LogicLv143Drag)

}  // namespace levels
