#include "levels/volume1/logic_lv34_drag.h"

#include "engine/input.h"
#include "framework/outcome.h"

namespace levels {

namespace {
// The lamp area, in the bulb's local units.
constexpr float kLampMinX = -500, kLampMaxX = 500, kLampMinY = -600, kLampMaxY = 1000;
constexpr float kLv34DragWinDelay = 0.005f;
}  // namespace

// The DragMove beside this component takes the finger, so a release shows here as a touch that ends over
// the bulb, seen in the same frame, before any glide has moved it.
bool LogicLv34Drag::releasedOverBulb() const {
  for (const engine::Touch& touch : engine::Input::get().touches()) {
    if (touch.phase != engine::TouchPhase::Ended) continue;
    engine::Vec3 at = engine::Input::screenToWorld(touch.position);
    if (gameObject()->containsWorldPoint({at.x, at.y})) return true;
  }
  return false;
}

bool LogicLv34Drag::outOfLamp() const {
  engine::Vec3 p = gameObject()->localPosition();
  return p.x > kLampMaxX || p.x < kLampMinX || p.y < kLampMinY || p.y > kLampMaxY;
}

void LogicLv34Drag::Update(float) {
  if (won_ || !l || !releasedOverBulb()) return;
  if (!outOfLamp() || !l->onlyLightOff(index)) return;
  won_ = true;
  framework::outcome::succeed(*this, t.get(), kLv34DragWinDelay);
}

void LogicLv34Drag::ToWin() { framework::outcome::reportWin(); }

void LogicLv34Drag::describe(engine::ClassBuilder<LogicLv34Drag>& c) {
  c.field("index", &LogicLv34Drag::index)
      .field("l", &LogicLv34Drag::l).required()
      .field("t", &LogicLv34Drag::t).required()
      .method("ToWin", &LogicLv34Drag::ToWin)
      .check([](const LogicLv34Drag& d, engine::SelfCheck& out) {
        if (d.index < 1 || d.index > 3) out.report("index", "must be 1, 2 or 3 (the light of this bulb)");
      });
}
NOGGLE_COMPONENT(LogicLv34Drag)

}  // namespace levels
