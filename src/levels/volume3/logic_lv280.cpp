/*
 * Takes the egg through two stages counted by `i`: the first landing changes the scene and gives
 * the egg its next target, the next one finishes the dish and schedules the win. Laying the egg
 * depends on `b`, which is true only while the double-tap window is open.
 */
#include "levels/volume3/logic_lv280.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv280::btn() {
  // The first tap only opens the window. Taps at 0 and 0.3 s lay the egg; with taps at 0 and 0.5 s
  // the second just opens a new window.
  if (!b) {
    b = true;
    Invoke(&LogicLv280::closeWindow, kDoubleTapSeconds);
    return;
  }
  if (egg) egg->gameObject()->setActive(true);
}

void LogicLv280::onDrop() {
  ++i;
  if (i == 1) {
    if (hj) hj->setActive(false);
    if (fire) fire->setActive(true);
    if (egg) {
      egg->isNeedMoveToEnd = true;
      egg->endP = t;
    }
    if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("grow");
    return;
  }
  if (egg) egg->gameObject()->setActive(false);
  if (t) t->setActive(true);
  // The shield goes up now because `win` runs only 0.5 s later.
  outcome::showShield();
  Invoke(&LogicLv280::win, 0.5f);
}

void LogicLv280::win() { outcome::succeed(*this, tt.get()); }

void LogicLv280::ToWin() { outcome::reportWin(); }

void LogicLv280::describe(engine::ClassBuilder<LogicLv280>& c) {
  c.field("fire", &LogicLv280::fire).required()
      .field("hj", &LogicLv280::hj).required()
      .field("t", &LogicLv280::t).required()
      .field("tt", &LogicLv280::tt).required()
      .field("egg", &LogicLv280::egg).required()
      .method("btn", &LogicLv280::btn)
      .method("win", &LogicLv280::win)
      .method("ToWin", &LogicLv280::ToWin);
}
NOGGLE_COMPONENT(LogicLv280)

}  // namespace levels
