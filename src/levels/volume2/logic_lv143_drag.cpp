/*
 * A goal can be collected in two ways that meet in take: arrive handles the piece dropped on a
 * goal, and goalBrought handles a goal dragged to the piece. take raises the static passNum, and
 * Tap compares it with the five needed. The drag event is static, so its listener is joined in
 * OnEnable and removed in OnDisable.
 */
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

void LogicLv143Drag::OnEnable() {
  joined_ = framework::DragMove::EndDrogToDo.add([self = engine::Ref<LogicLv143Drag>(this)] {
    if (self) self->Invoke(&LogicLv143Drag::goalBrought, 0);  // the goal puts itself away after telling
  });
}

void LogicLv143Drag::OnDisable() {
  framework::DragMove::EndDrogToDo.remove(joined_);
  joined_ = 0;
}

void LogicLv143Drag::arrive() {
  // The rules switch off enabling after release, so arrive and backHome each turn the button on
  // again.
  EnableButton();
  lowerShield();
  if (endP) engine::World::get().destroy(endP.get());
  take();
  // The landing place becomes the new origin, so a later miss returns the piece here and not to
  // its first position.
  oriP = gameObject()->localPosition();
  if (isMoveToEndWin) winAfterDrop();
}

// A goal dragged onto the piece has put itself away: it is taken as if the piece had gone to it.
void LogicLv143Drag::goalBrought() {
  for (auto& goal : endPs) {
    // The event does not say which goal was brought, so an inactive one is taken as the sign.
    // Clearing the entry keeps it from being counted again, and a drag that put no goal away
    // counts nothing.
    if (!goal || goal->activeSelf()) continue;
    engine::World::get().destroy(goal.get());
    goal = {};
    take();
  }
}

void LogicLv143Drag::take() {
  ++passNum;
  if (auto* image = gameObject()->getComponent<engine::Image>(); image && money) {
    image->setSprite(money);
    image->SetNativeSize();
  }
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("tick");
  if (isNeedMoveToEndClick && passNum >= kGoals && framework::ClickToPassLogic::Instance)
    framework::ClickToPassLogic::Instance->movedToEnd = true;
}

void LogicLv143Drag::Tap() {
  if (won) return;
  // With four goals taken a tap gives only the wrong feedback and play goes on; with five it wins,
  // and won blocks further taps.
  if (passNum < kGoals) {
    outcome::wrongFeedback(f.get());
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
        // Empty entries do not count: six entries with two of them empty make four goals and are
        // reported.
        for (const auto& p : d.endPs) goals += p ? 1 : 0;
        if (goals < kGoals) out.report("endPs", "needs at least five goals to collect");
      });
}
NOGGLE_COMPONENT(LogicLv143Drag)

}  // namespace levels
