/*
 * Walks, jumps and resizes a physics-driven puppy and ends the level by its position. Each frame
 * Update walks first, then tests for the goal and the fall, and only then looks for a spread or
 * pinch, which is skipped while a walk button is held or a zoom runs. The flag isBiger ties the
 * zoom to the movement: it selects the walking speed, the jump and the standing range.
 */
#include "levels/volume1/logic_lv116.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv116WalkSpeed = 150;  // local units a second, twice that when doubled
// The goal lies short of the right end, so the walking limit cannot stop the puppy before it wins.
constexpr float kLv116LeftEnd = -400, kLv116RightEnd = 300, kLv116GoalX = 280;
constexpr float kLv116FallenBelow = -50;
// Where the puppy's pivot rests on the grass, small and doubled: a jump starts only from there.
constexpr float kStandLow = -4.6f, kStandHigh = -3.5f;
constexpr float kStandLowDoubled = 8, kStandHighDoubled = 22;
constexpr float kLv116JumpHeight = 60, kJumpSeconds = 0.25f;
constexpr float kJumpHeightDoubled = 200, kJumpSecondsDoubled = 0.4f;
constexpr float kLv116ZoomSeconds = 0.5f;
}  // namespace

void LogicLv116::Start() {
  findDog();
  q = gameObject()->localEuler;
  mapInitScale = gameObject()->localScale;
}

engine::Rigidbody2D* LogicLv116::body() const { return gameObject()->getComponent<engine::Rigidbody2D>(); }

void LogicLv116::Update(float dt) {
  if (win) return;
  walk(dt);
  if (end) {
    look(dog2);
    return;
  }
  if (!l && !r && !j) look(dog1);
  engine::Vec3 at = gameObject()->localPosition();
  if (at.x > kLv116GoalX) {
    win = true;
    look(dog1);
    outcome::succeed(*this, t.get());
    return;
  }
  if (at.y < kLv116FallenBelow) {
    fall();
    return;
  }
  if (isAct || l || r) return;
  Gesture g = twoFingerGesture();
  if (g == Gesture::Spread && !isBiger) zoom(2, true);
  if (g == Gesture::Pinch && isBiger) zoom(1, false);
}

void LogicLv116::walk(float dt) {
  engine::GameObject* self = gameObject();
  engine::Vec3 at = self->localPosition();
  float step = kLv116WalkSpeed * (isBiger ? 2 : 1) * dt;
  // Left wins when both buttons are held, unless the puppy is already at the left end. Standing
  // still, or pressing against an end, puts the starting rotation back.
  if (l && at.x > kLv116LeftEnd) walkLeft(step);
  else if (r && at.x < kLv116RightEnd) walkRight(step);
  else self->localEuler = q;
}

void LogicLv116::fall() {
  j = true;
  // From the next frame on Update returns at its test of end, so the fall is handled and ToLose
  // scheduled only once.
  end = true;
  look(dog2);
  if (f) f->setActive(true);
  Invoke(&LogicLv116::ToLose, 1.0f);
  outcome::failFeedback(f.get());
}

// The two-finger evaluation: fresh fingers are taken as they are; after that, a frame in which they moved
// apart is a spread and one in which they came closer is a pinch.
LogicLv116::Gesture LogicLv116::twoFingerGesture() {
  auto& in = engine::Input::get();
  if (in.touchCount() < 2) return Gesture::None;
  engine::Touch a = in.getTouch(0), b = in.getTouch(1);
  if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) {
    // Both positions are renewed when either finger lands, so the distance is not compared with
    // that of an earlier pair.
    oldPosition1 = flat(a.position);
    oldPosition2 = flat(b.position);
  }
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return Gesture::None;
  float now = (a.position - b.position).length();
  float before = engine::Vec3::distance(oldPosition1, oldPosition2);
  oldPosition1 = flat(a.position);
  oldPosition2 = flat(b.position);
  if (now > before) return Gesture::Spread;
  if (now < before) return Gesture::Pinch;
  return Gesture::None;
}

void LogicLv116::zoom(float scale, bool doubled) {
  isAct = true;
  if (doubled && !grow.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(grow);
  // Scaled from the size at the start, not the current one, so repeated zooms cannot add up.
  engine::Vec3 to{mapInitScale.x * scale, mapInitScale.y * scale, mapInitScale.z};
  engine::Ref<LogicLv116> me(this);
  engine::tween::scaleTo(gameObject(), to, kLv116ZoomSeconds).onComplete([me, doubled] {
    if (!me) return;
    // Changed only when the zoom has ended; until then speed, jump and standing range stay those
    // of the old size.
    me->isBiger = doubled;
    me->isAct = false;
  });
}

bool LogicLv116::standsOnGround() const {
  float y = gameObject()->localPosition().y;
  // Each size has its own range because the pivot rests higher when doubled: y -4 counts as
  // standing only when small, y 15 only when doubled.
  return isBiger ? y >= kStandLowDoubled && y <= kStandHighDoubled : y >= kStandLow && y <= kStandHigh;
}

void LogicLv116::Jump() {
  if (win || j || end || !standsOnGround()) return;
  // Gravity does not move a static body, so it cannot work against the rise; riseEnded makes the
  // body dynamic again and the puppy drops back.
  if (auto* b = body()) b->setBodyType(engine::BodyType::Static);
  rise(isBiger ? kJumpHeightDoubled : kLv116JumpHeight, isBiger ? kJumpSecondsDoubled : kJumpSeconds,
       &LogicLv116::riseEnded);
}

void LogicLv116::riseEnded() {
  if (auto* b = body()) b->setBodyType(engine::BodyType::Dynamic);
  j = false;
}

void LogicLv116::ToWin() { outcome::reportWin(); }
void LogicLv116::ToLose() { outcome::reloadLevel(); }

void LogicLv116::describe(engine::ClassBuilder<LogicLv116>& c) {
  describeControls(c);
  c.field("t", &LogicLv116::t).required()
      .field("f", &LogicLv116::f).required()
      .field("grow", &LogicLv116::grow)
      .method("ToWin", &LogicLv116::ToWin)
      .method("ToLose", &LogicLv116::ToLose);
}
NOGGLE_COMPONENT(LogicLv116)

}  // namespace levels
