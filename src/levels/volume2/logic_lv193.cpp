/*
 * Follows `p` from frame to frame and swaps a picture the first time its path passes close to a
 * mark. Start stores the first position, Update tests the stretch travelled since then against
 * each mark still open, and reach makes the swap. The marks can be reached in any order.
 */
#include "levels/volume2/logic_lv193.h"

#include <algorithm>

#include "engine/object.h"
#include "framework/control_sound.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace {
constexpr float kReach = 0.35f;  // world units

// How close the way from a to b came to the point m, on the screen's plane.
float closestApproach(engine::Vec3 a, engine::Vec3 b, engine::Vec3 m) {
  engine::Vec2 ab{b.x - a.x, b.y - a.y}, am{m.x - a.x, m.y - a.y};
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // `t` is the share of the way at which m is nearest, held within the stretch; a standing object
  // has length 0 and uses a itself. From (0,0) to (2,0) with m at (1,0.3), `t` is 2 / 4 = 0.5 and
  // the distance 0.3, which counts although both ends are over 1 away.
  float t = len2 > 0 ? std::clamp((am.x * ab.x + am.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return engine::Vec2{am.x - ab.x * t, am.y - ab.y * t}.length();
}
}  // namespace

void LogicLv193::Start() {
  // Without this the first stretch would begin at the default position and could sweep over marks
  // `p` never touched.
  if (p) last_ = p->worldPosition();
}

void LogicLv193::Update(float) {
  if (!p) return;
  const engine::Vec3 now = p->worldPosition();
  const engine::Ref<engine::GameObject>* marks[] = {&p1, &p2, &p3};
  for (int k = 0; k < 3; ++k) {
    const auto& mark = *marks[k];
    if (!reached_[k] && mark && closestApproach(last_, now, mark->worldPosition()) < kReach) reach(k);
  }
  // Moved on only after the loop, so all three marks are tested against the same stretch.
  last_ = now;
}

void LogicLv193::reach(int k) {
  reached_[k] = true;
  const engine::Ref<engine::GameObject>* hidden[] = {&j1, &j2, &j3};
  const engine::Ref<engine::GameObject>* shown[] = {&j11, &j22, &j33};
  show(*hidden[k], false);
  show(*shown[k], true);
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("grow");
}

void LogicLv193::describe(engine::ClassBuilder<LogicLv193>& c) {
  c.field("p", &LogicLv193::p).required()
      .field("p1", &LogicLv193::p1).required()
      .field("p2", &LogicLv193::p2).required()
      .field("p3", &LogicLv193::p3).required()
      .field("j1", &LogicLv193::j1)
      .field("j2", &LogicLv193::j2)
      .field("j3", &LogicLv193::j3)
      .field("j11", &LogicLv193::j11)
      .field("j22", &LogicLv193::j22)
      .field("j33", &LogicLv193::j33);
}
NOGGLE_COMPONENT(LogicLv193)

}  // namespace levels
