/*
 * Draws a rope between its anchor and the dragged end, switching between a stretched and a resting
 * picture. Each drag step moves the end through LevelDrag and then refits the rope; release
 * restores the resting one. The static isDrag tells LogicLv133 when to compare its two objects,
 * and that class's end flag tells release whether the goal was met.
 */
#include "levels/volume1/logic_lv133_drag.h"

#include <cmath>

#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"
#include "levels/volume1/logic_lv133.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv133DragDegreesPerRadian = 57.2957795f;
}  // namespace

void LogicLv133Drag::Start() {
  LevelDrag::Start();
  // Static, so a value left from an earlier scene would otherwise carry over.
  isDrag = false;
}

void LogicLv133Drag::dragTo(const engine::PointerEvent& e) {
  isDrag = true;
  LevelDrag::dragTo(e);
  stretchRope();
}

// The stretched rope stands on the anchor and is turned to point at the end; its height is the distance.
void LogicLv133Drag::stretchRope() {
  show(oldLine.get(), false);
  if (!line || !lineP) return;
  show(line.get(), true);
  engine::Vec3 from = lineP->localPosition();
  engine::Vec3 to = gameObject()->localPosition();
  float dx = to.x - from.x, dy = to.y - from.y;
  float length = std::sqrt(dx * dx + dy * dy);
  // Zero degrees points straight up, hence the swapped arguments and negated dx. An end 30 right
  // and 40 up of the anchor gives a length of 50 and a turn of about -36.9 degrees, with line2
  // placed at 25.
  line->localEuler.z = std::atan2(-dx, dy) * kLv133DragDegreesPerRadian;
  line->sizeDelta.y = length;
  if (!line2) return;
  line2->sizeDelta = line->sizeDelta;
  line2->anchoredPosition.y = length / 2;
}

void LogicLv133Drag::restRope() {
  show(line.get(), false);
  show(oldLine.get(), true);
}

void LogicLv133Drag::release() {
  if (!lv133 || !lv133->end) outcome::wrongFeedback(nullptr);
  isDrag = false;
  restRope();
  LevelDrag::release();
}

void LogicLv133Drag::describe(engine::ClassBuilder<LogicLv133Drag>& c) {
  describeLevelDrag(c);
  c.field("lineP", &LogicLv133Drag::lineP).required()
      .field("line", &LogicLv133Drag::line).required()
      .field("line2", &LogicLv133Drag::line2)
      .field("oldLine", &LogicLv133Drag::oldLine).required()
      .field("lv133", &LogicLv133Drag::lv133).required();
}
NOGGLE_COMPONENT(LogicLv133Drag)

}  // namespace levels
