/*
 * Adds up the time of one drag and wins when it exceeds the limit. Drag marks the drag as on and
 * clears still, Update adds frame time to f, and Up ends the drag and clears f. end closes all
 * three once the win has started.
 */
#include "levels/volume1/logic_lv57_drag.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kDragSeconds = 3;
constexpr float kRestSeconds = 0.25f;  // longer without a movement counts as resting the object
}  // namespace

void LogicLv57Drag::setButton(bool on) {
  if (auto* button = gameObject()->getComponent<engine::Button>()) button->setEnabled(on);
}

void LogicLv57Drag::Drag() {
  if (end) return;
  b = true;
  still = 0;
  setButton(false);
}

void LogicLv57Drag::Up() {
  if (end) return;
  b = false;
  f = 0;
  // The short delay keeps the button off at the moment the finger lifts.
  Invoke(&LogicLv57Drag::EnableButton, 0.1f);
}

void LogicLv57Drag::EnableButton() { setButton(true); }

bool LogicLv57Drag::offArea() const {
  // With no area set the object is never off it, and resting does not pause the count either.
  if (!area) return false;
  engine::Vec3 at = gameObject()->worldPosition();
  return !area->containsWorldPoint({at.x, at.y});
}

void LogicLv57Drag::Update(float dt) {
  if (end || !b) return;
  if (offArea()) {
    f = 0;
    return;
  }
  still += dt;
  // Returning here leaves f as it was. The first 0.25 s of a rest still counts; after that f waits
  // for the next Drag.
  if (area && still > kRestSeconds) return;
  f += dt;
  if (f <= kDragSeconds) return;
  end = true;
  framework::outcome::succeed(*this, _true.get());
}

void LogicLv57Drag::ToWin() { framework::outcome::reportWin(); }

void LogicLv57Drag::describe(engine::ClassBuilder<LogicLv57Drag>& c) {
  c.field("_true", &LogicLv57Drag::_true).required()
      .field("area", &LogicLv57Drag::area)
      .method("Drag", &LogicLv57Drag::Drag)
      .method("Up", &LogicLv57Drag::Up)
      .method("EnableButton", &LogicLv57Drag::EnableButton)
      .method("ToWin", &LogicLv57Drag::ToWin);
}
NOGGLE_COMPONENT(LogicLv57Drag)

}  // namespace levels
