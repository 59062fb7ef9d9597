/*
 * Measures how long a press on the object lasts and ends the level part once it passes the hold
 * time. d and u open and close the press, Update adds frame time to f while b is set, and Drag
 * clears f when outsideArea finds the object beyond the rectangle of the current mode. Once win is
 * set Update returns at once, so the ending runs a single time.
 */
#include "levels/volume1/logic_lv49_new.h"

#include <algorithm>

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv49NewHoldSeconds = 3;

struct Area {
  float minX, maxX, minY, maxY;
};
constexpr Area kArea49{-80, 80, -7, 153};
constexpr Area kArea240{-70, 130, -472, -212};
}  // namespace

void LogicLv49New::d() { b = true; }

void LogicLv49New::u() {
  b = false;
  f = 0;
  // After the win the bar keeps its last, full value instead of dropping to zero when the finger
  // lifts.
  if (!win) showProgress();
}

void LogicLv49New::showProgress() {
  if (progress) progress->fillAmount = std::min(f / kLv49NewHoldSeconds, 1.0f);
}

bool LogicLv49New::outsideArea() const {
  const Area& a = isLv240 ? kArea240 : kArea49;
  engine::Vec3 p = gameObject()->localPosition();
  // The edges count as inside: in level 49, x = 80 is still in the area and x = 80.5 is out.
  return p.x > a.maxX || p.x < a.minX || p.y > a.maxY || p.y < a.minY;
}

void LogicLv49New::Drag() {
  // Only the count is cleared. The press stays on, so counting starts again without a new touch.
  if (outsideArea()) f = 0;
}

void LogicLv49New::Update(float dt) {
  if (!b || win) return;
  // Level 240's object starts outside its area: held anywhere else, the count does not begin.
  if (isLv240 && outsideArea()) f = 0;
  else f += dt;
  showProgress();
  if (f <= kLv49NewHoldSeconds) return;
  win = true;
  if (!isLv240) {
    framework::outcome::succeed(*this, _true.get());
    return;
  }
  if (g240_1) g240_1->setActive(false);
  if (g240_2) g240_2->setActive(true);
  if (g240_3) g240_3->setActive(true);
}

void LogicLv49New::ToWin() { framework::outcome::reportWin(); }

void LogicLv49New::describe(engine::ClassBuilder<LogicLv49New>& c) {
  c.field("_true", &LogicLv49New::_true)
      .field("isLv240", &LogicLv49New::isLv240)
      .field("g240_1", &LogicLv49New::g240_1).requiredWhen(&LogicLv49New::isLv240)
      .field("g240_2", &LogicLv49New::g240_2).requiredWhen(&LogicLv49New::isLv240)
      .field("g240_3", &LogicLv49New::g240_3).requiredWhen(&LogicLv49New::isLv240)
      .field("progress", &LogicLv49New::progress)
      .check([](const LogicLv49New& l, engine::SelfCheck& out) {
        // Level 240 returns from Update before succeed, so it has no use for _true.
        if (!l.isLv240) out.needs("_true", l._true, "the hold ends in a win");
      })
      .method("d", &LogicLv49New::d)
      .method("u", &LogicLv49New::u)
      .method("Drag", &LogicLv49New::Drag)
      .method("ToWin", &LogicLv49New::ToWin);
}
NOGGLE_COMPONENT(LogicLv49New)

}  // namespace levels
