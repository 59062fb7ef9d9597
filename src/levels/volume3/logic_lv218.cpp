#include "levels/volume3/logic_lv218.h"

#include <algorithm>

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float lv218Reach = 65;     // how close (local x) the stamp must be to strike
constexpr float lv218Edge = 300;     // where each sweep turns
constexpr float lv218Down = -320;    // local y of the stamp struck down
constexpr float lv218Up = 180;       // local y it rises back to
}  // namespace

LogicLv218::Sweep LogicLv218::sweep(int phase) {
  switch (phase) {
    case 0: return {200, 0.5f};
    case 1: return {-250, 0.4f};
    default: return {300, 0.3f};
  }
}

bool LogicLv218::overTarget() const {
  float d = dz->localPosition().x - pg->localPosition().x;
  return d > -lv218Reach && d < lv218Reach;
}

// A sweep turns at its edge, or further out when the target was left beyond it, so the stamp always reaches
// the target wherever the player dropped it.
bool LogicLv218::sweptPastTarget(float x, float speed) const {
  float target = pg->localPosition().x;
  if (speed > 0) return x >= std::max(lv218Edge, target);
  return x <= std::min(-lv218Edge, target);
}

void LogicLv218::Update(float dt) {
  if (end_ || pause || i > 2 || !dz || !pg) return;
  Sweep s = sweep(i);
  engine::Vec3 p = dz->localPosition();
  p.x += s.speed * dt;
  dz->setLocalPosition(p);
  if (!b && overTarget()) {
    strike(s.strikeTime);
    return;
  }
  if (!sweptPastTarget(p.x, s.speed)) return;
  ++i;
  b = false;
}

void LogicLv218::strike(float seconds) {
  pause = true;
  b = true;
  engine::Ref<LogicLv218> me(this);
  fall_ = engine::tween::moveLocalY(dz.get(), lv218Down, seconds).ease(engine::Ease::InQuad).onComplete([me, seconds] {
    if (me) me->landed(seconds);
  });
}

void LogicLv218::landed(float seconds) {
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("stomp");
  if (overTarget()) {
    end_ = true;
    if (dm) dm->setEnabled(false);
    framework::outcome::failAndRestart(*this, f.get());
    return;
  }
  if (missed_ < misses.size() && misses[missed_]) misses[missed_]->setActive(true);
  ++missed_;
  if (i >= 2) {
    end_ = true;
    framework::outcome::succeed(*this, t.get());
    return;
  }
  engine::Ref<LogicLv218> me(this);
  fall_ = engine::tween::moveLocalY(dz.get(), lv218Up, seconds).onComplete([me] {
    if (me) me->pause = false;
  });
}

void LogicLv218::ToWin() { framework::outcome::reportWin(); }
void LogicLv218::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv218::describe(engine::ClassBuilder<LogicLv218>& c) {
  c.field("dz", &LogicLv218::dz).required()
      .field("pg", &LogicLv218::pg).required()
      .field("dm", &LogicLv218::dm).required()
      .field("t", &LogicLv218::t).required()
      .field("f", &LogicLv218::f).required()
      .field("misses", &LogicLv218::misses)
      .method("ToWin", &LogicLv218::ToWin)
      .method("ToLose", &LogicLv218::ToLose);
}
NOGGLE_COMPONENT(LogicLv218)

}  // namespace levels
