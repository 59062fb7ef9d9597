#include "levels/volume1/logic_lv127.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/ui.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
void collectGraphics(engine::GameObject* o, std::vector<std::pair<engine::Graphic*, float>>& out) {
  for (auto& c : o->components())
    if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) out.emplace_back(g, g->color.a);
  for (auto& child : o->children()) collectGraphics(child.get(), out);
}
}  // namespace

void LogicLv127::Start() {
  if (sun) collectGraphics(sun.get(), faded_);
}

// With no finger on the screen the finger stays where it last touched, so lifting it adds nothing and
// touching down elsewhere on the sun adds the jump.
engine::Vec3 LogicLv127::fingerWorld() {
  auto& in = engine::Input::get();
  if (in.touchCount() > 0) lastTouched_ = engine::Input::screenToWorld(in.getTouch(0).position);
  return lastTouched_;
}

void LogicLv127::Update(float) {
  if (end || !sun) return;
  engine::Vec3 p = fingerWorld();
  if (flatDistance(p, sun->worldPosition()) >= kReach) {
    lastV = kOffSun;
    return;
  }
  if (lastV != kOffSun) {
    distance += flatDistance(p, lastV);
    if (distance > kToRubOut) {
      rubOut();
      return;
    }
    fade();
  }
  lastV = p;
}

// The rubbing shows at once: the sun grows fainter with every stroke.
void LogicLv127::fade() {
  float left = 1 - (1 - kFaintest) * std::min(distance / kToRubOut, 1.0f);
  for (auto& [graphic, alpha] : faded_) graphic->color.a = alpha * left;
}

void LogicLv127::rubOut() {
  end = true;
  sun->setActive(false);
  if (sun2) sun2->setActive(true);
  outcome::succeed(*this, t.get());
}

void LogicLv127::ToWin() { outcome::reportWin(); }

void LogicLv127::describe(engine::ClassBuilder<LogicLv127>& c) {
  c.field("sun", &LogicLv127::sun).required()
      .field("sun2", &LogicLv127::sun2).required()
      .field("t", &LogicLv127::t)
      .method("ToWin", &LogicLv127::ToWin);
}
NOGGLE_COMPONENT(LogicLv127)

}  // namespace levels
