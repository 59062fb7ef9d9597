#include "levels/volume1/logic_lv73.h"

#include "framework/outcome.h"

namespace levels {

void LogicLv73::onDrop() {
  const int scored = framework::DragMove::lv73count;
  const int tally = static_cast<int>(marks.size());
  if (scored < 1 || scored > tally) return;
  if (marks[scored - 1]) marks[scored - 1]->setActive(true);
  // The last basket wins, and the win sounds right on its own.
  if (scored < tally) framework::outcome::playRight();
}

void LogicLv73::describe(engine::ClassBuilder<LogicLv73>& c) { c.field("marks", &LogicLv73::marks).required(); }
NOGGLE_COMPONENT(LogicLv73)

}  // namespace levels
