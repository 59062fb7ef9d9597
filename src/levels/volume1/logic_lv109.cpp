/*
 * Moves the fill of an image up while held and down while released, at one steady rate, until
 * reaching the maximum while held stops it for good.
 */
#include "levels/volume1/logic_lv109.h"

#include <algorithm>

namespace levels {

namespace {
// Filling from 0 to 1 takes about 14.3 seconds of holding.
constexpr float kFillPerSecond = 0.07f;
}  // namespace

void LogicLv109::d() { b = true; }
void LogicLv109::u() { b = false; }

void LogicLv109::Update(float dt) {
  if (win || !img) return;
  float& fill = img->fillAmount;
  if (b) {
    if (fill < max) fill = std::min(max, fill + kFillPerSecond * dt);
    // The clamp above lands exactly on max; from then on Update returns early and letting go
    // drains nothing.
    if (fill >= max) win = true;
  } else if (fill > min) {
    fill = std::max(min, fill - kFillPerSecond * dt);
  }
}

void LogicLv109::describe(engine::ClassBuilder<LogicLv109>& c) {
  c.field("img", &LogicLv109::img)
      .required()
      .field("min", &LogicLv109::min)
      .field("max", &LogicLv109::max)
      .check([](const LogicLv109& l, engine::SelfCheck& out) {
        if (l.min < 0 || l.max > 1 || l.min >= l.max) out.report("max", "the gauge needs 0 <= min < max <= 1");
      })
      .method("d", &LogicLv109::d)
      .method("u", &LogicLv109::u);
}
NOGGLE_COMPONENT(LogicLv109)

}  // namespace levels
