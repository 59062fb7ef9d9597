/*
 * Steps the daily ladder in Start and fires the bound calls unless the day is unchanged, so a
 * restarted ladder raises them as well as a next day.
 */
#include "services/day_action.h"

#include "services/day_ladder.h"

namespace services {

void DayAction::Start() {
  if (stepDayLadder(actionName, dayInterval) == LadderMove::SameDay) return;
  for (const auto& call : onActionReached) call.fire();
}

void DayAction::describe(engine::ClassBuilder<DayAction>& c) {
  c.field("dayInterval", &DayAction::dayInterval)
      .field("actionName", &DayAction::actionName)
      .field("onActionReached", &DayAction::onActionReached);
}
NOGGLE_COMPONENT(DayAction)

}  // namespace services
