/*
 * Steers a creature between chasing, darting away and being caught. Update() chases the first
 * touch and sets canHit while it does so; hit() reads canHit to decide between flee() and a catch.
 * A dart blocks the chase through isMoving and isMoving2, which are cleared separately, by the end
 * of the tween and by up(). Once end is set, neither Update() nor hit() does anything more.
 */
#include "levels/volume1/logic_lv99.h"

#include <cmath>

#include "engine/input.h"
#include "engine/platform.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace {
constexpr float kChaseSpeed = 1.0f;   // world units a second
constexpr float kCloseEnough = 1.0f;  // world units: it stops chasing this near the finger
constexpr float kDartSeconds = 0.25f;
constexpr int kDartTries = 64;

// The picture faces up; turn it so it faces the point.
void face(engine::GameObject& obj, engine::Vec3 point) {
  engine::Vec3 at = obj.worldPosition();
  constexpr float kDegrees = 180.0f / 3.14159265f;
  // atan2 measures from the x axis while the picture points along y, hence the 90: a point
  // straight above gives 90 - 90 = 0, one to the right gives 0 - 90 = -90.
  obj.localEuler.z = std::atan2(point.y - at.y, point.x - at.x) * kDegrees - 90.0f;
}
}  // namespace

void LogicLv99::Update(float dt) {
  if (end || !huo) return;
  // Comes before the check for a dart, so the tap target rides along during one as well.
  if (hitbtn) hitbtn->setLocalPosition(huo->localPosition());
  if (isMoving || isMoving2) return;
  auto& in = engine::Input::get();
  if (in.touchCount() >= 1) {
    mp = engine::Input::screenToWorld(in.getTouch(0).position);
    if (flatDistance(mp, huo->worldPosition()) > kCloseEnough) {
      stopFleeing();
      canHit = true;
      chase(mp, dt);
      return;
    }
  }
  canHit = false;
}

void LogicLv99::chase(engine::Vec3 target, float dt) {
  face(*huo, target);
  engine::Vec3 at = huo->worldPosition();
  float d = flatDistance(target, at);
  // Capped at the distance left, so a long frame cannot overshoot. With d = 3 and dt = 0.5 the
  // step is 0.5, a sixth of the way on both axes. d must not be 0 because of the division below;
  // Update() calls this only when it is above kCloseEnough.
  float step = std::fmin(kChaseSpeed * dt, d);
  huo->setWorldPosition({at.x + (target.x - at.x) / d * step, at.y + (target.y - at.y) / d * step, at.z});
}

void LogicLv99::stopFleeing() {
  t.kill();
  isMoving = false;
  isMoving2 = false;
}

void LogicLv99::hit() {
  if (end || isMoving || !huo) return;
  if (!canHit || isMoving2) {
    flee();
    return;
  }
  // During a chase, a tap with fewer than two fingers down neither catches the creature nor scares
  // it.
  if (engine::Input::get().touchCount() < 2) return;
  if (huo2 && si) {
    huo2->setSprite(si);
    huo2->SetNativeSize();
  }
  t.kill();
  end = true;
  framework::outcome::succeed(*this, tru.get());
}

void LogicLv99::flee() {
  t.kill();
  // Both flags have to fall before the chase can resume: after a quick tap the dart ends last,
  // after a long press the finger does.
  isMoving = true;
  isMoving2 = true;
  engine::Vec3 spot = farSpot();
  if (testMove) testMove->setWorldPosition(spot);
  face(*huo, spot);
  // The callback holds a Ref and tests it, in case the component is gone when the dart ends.
  engine::Ref<LogicLv99> me(this);
  t = engine::tween::moveWorld(huo.get(), spot, kDartSeconds).onComplete([me] {
    if (me) me->isMoving = false;
  });
}

// A random spot in the flee box at least fleeDistance away; if none turns up, the farthest one tried.
engine::Vec3 LogicLv99::farSpot() const {
  engine::Vec3 from = huo->worldPosition(), best = from;
  // Below any real distance, so the first try that falls short always replaces the starting point
  // as best.
  float bestDistance = -1;
  for (int k = 0; k < kDartTries; ++k) {
    engine::Vec3 p{engine::platform::randomRange(fleeMinX, fleeMaxX), engine::platform::randomRange(fleeMinY, fleeMaxY),
                   from.z};
    float d = flatDistance(p, from);
    if (d >= fleeDistance) return p;
    if (d > bestDistance) bestDistance = d, best = p;
  }
  return best;
}

void LogicLv99::up() { isMoving2 = false; }

void LogicLv99::ToWin() { framework::outcome::reportWin(); }

void LogicLv99::describe(engine::ClassBuilder<LogicLv99>& c) {
  c.field("huo", &LogicLv99::huo)
      .required()
      .field("huo2", &LogicLv99::huo2)
      .required()
      .field("si", &LogicLv99::si)
      .required()
      .field("testMove", &LogicLv99::testMove)
      .field("hitbtn", &LogicLv99::hitbtn)
      .required()
      .field("tru", &LogicLv99::tru)
      .required()
      .field("fleeMinX", &LogicLv99::fleeMinX)
      .field("fleeMaxX", &LogicLv99::fleeMaxX)
      .field("fleeMinY", &LogicLv99::fleeMinY)
      .field("fleeMaxY", &LogicLv99::fleeMaxY)
      .field("fleeDistance", &LogicLv99::fleeDistance)
      .check([](const LogicLv99& l, engine::SelfCheck& out) {
        // Only a reversed range is reported; equal limits pass.
        if (l.fleeMinX > l.fleeMaxX || l.fleeMinY > l.fleeMaxY) out.report("fleeMinX", "the flee box is empty");
      })
      .method("hit", &LogicLv99::hit)
      .method("up", &LogicLv99::up)
      .method("ToWin", &LogicLv99::ToWin);
}
NOGGLE_COMPONENT(LogicLv99)

}  // namespace levels
