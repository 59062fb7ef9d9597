/*
 * Turns an upward sweep of the first finger into a single lift. Update hands each touch position
 * to follow, which adds up the upward steps in f. Up to the threshold lean tilts bg in proportion;
 * past it lift chains the turn, the glide and the win. The sweep counts only between d and u, and
 * end shuts out input once the lift has begun.
 */
#include "levels/volume2/logic_lv200.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kTravelNeeded = 0.5f;  // world units of upward sweep
constexpr float kUpZ = 90;
constexpr float kLeanShare = 1.0f / 3;  // how far bg follows the finger before it gives way
constexpr float kLv200TurnSeconds = 0.5f, kGlideSeconds = 0.6f;
constexpr const char* kLiftSound = "creak";
}  // namespace

void LogicLv200::Start() {
  // Taken before lean first changes the angle, as each tilt is worked out from this value.
  if (bg) restZ_ = bg->localEuler.z;
}

void LogicLv200::d() { b = true; }
void LogicLv200::u() { b = false; }

void LogicLv200::Update(float) {
  auto& in = engine::Input::get();
  if (in.touchCount() == 0) {
    // Forgetting the last position keeps the next touch from counting the jump between the two as
    // a step.
    oldPosition = kNoSample;
    if (f > 0 && !end) {
      f = 0;
      lean();
    }
    return;
  }
  if (!b || end) return;
  follow(engine::Input::screenToWorld(in.getTouch(0).position));
}

void LogicLv200::follow(engine::Vec3 pointer) {
  if (!(oldPosition == kNoSample)) {
    engine::Vec3 step = pointer - oldPosition;
    bool moved = step.x != 0 || step.y != 0;
    // An exact diagonal adds nothing: a step of (0.1, 0.2) adds 0.2, one of (0.2, 0.2) adds 0.
    if (moved && step.y > 0 && std::fabs(step.y) > std::fabs(step.x)) {
      f += step.y;
      if (f > kTravelNeeded) lift();
      else lean();
    }
  }
  oldPosition = pointer;
}

// bg turns along with the sweep so far, and drops back when the finger lets go early.
void LogicLv200::lean() {
  if (!bg) return;
  // With restZ_ at 0, a travel of 0.25 gives a share of 1/6 and an angle of 15 degrees; the full
  // 0.5 gives 30.
  float share = std::clamp(f / kTravelNeeded, 0.0f, 1.0f) * kLeanShare;
  bg->localEuler.z = restZ_ + (kUpZ - restZ_) * share;
}

void LogicLv200::lift() {
  end = true;
  outcome::showShield();
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(kLiftSound);
  engine::Ref<LogicLv200> me(this);
  auto glide = [me] {
    // Checked again here because the glide starts only after the turn, when the objects may be
    // gone.
    if (!me || !me->ls || !me->lsendp) return;
    engine::tween::moveWorld(me->ls.get(), me->lsendp->worldPosition(), kGlideSeconds).onComplete([me] {
      if (me) framework::outcome::succeed(*me, me->tru.get());
    });
  };
  if (!bg) {
    glide();
    return;
  }
  engine::tween::rotateLocal(bg.get(), {bg->localEuler.x, bg->localEuler.y, kUpZ}, kLv200TurnSeconds).onComplete(glide);
}

void LogicLv200::ToWin() { outcome::reportWin(); }

void LogicLv200::describe(engine::ClassBuilder<LogicLv200>& c) {
  c.field("bg", &LogicLv200::bg).required()
      .field("ls", &LogicLv200::ls).required()
      .field("lsendp", &LogicLv200::lsendp).required()
      .field("tru", &LogicLv200::tru).required()
      .method("d", &LogicLv200::d)
      .method("u", &LogicLv200::u)
      .method("ToWin", &LogicLv200::ToWin);
}
NOGGLE_COMPONENT(LogicLv200)

}  // namespace levels
