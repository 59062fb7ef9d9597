/*
 * Moves the dog by its buttons and decides between the gap and the goal. Each Update applies the
 * walk first, then an ongoing fall or the gap test, then the goal test. A jump is a chain: Jump
 * rises, land brings the dog down to kGround, and landed clears j. A fall sets end, which cuts
 * that chain and leaves the downward movement to Update.
 */
#include "levels/volume1/logic_lv61_dog.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv61DogWalkSpeed = 150;  // local units a second
constexpr float kFallSpeed = 500;
constexpr float kLv61DogLeftEnd = -400, kLv61DogRightEnd = 300, kLv61DogGoalX = 280;
constexpr float kGapFrom = -120, kGapTo = 110;
constexpr float kGround = 30.5f;
constexpr float kLv61DogJumpHeight = 80, kRiseSeconds = 0.3f, kLandSeconds = 0.2f;
}  // namespace

void LogicLv61Dog::Start() { findDog(); }

void LogicLv61Dog::onDrop() {
  t = true;
  if (dm) dm->setEnabled(false);
}

bool LogicLv61Dog::overUncoveredGap() const {
  engine::Vec3 at = gameObject()->localPosition();
  // The height must equal kGround exactly, so a dog in the air, say at y = 60, passes over the
  // gap. The ground height in the scene and the end of a jump have to match this value.
  return !t && at.x > kGapFrom && at.x < kGapTo && at.y == kGround;
}

void LogicLv61Dog::Update(float dt) {
  if (win) return;
  engine::GameObject* self = gameObject();
  engine::Vec3 at = self->localPosition();
  if (l && at.x > kLv61DogLeftEnd) walkLeft(kLv61DogWalkSpeed * dt);
  // The position is read again because walkLeft may have just changed it. The limit is tested
  // before the step, so a step of 3 units from 299 is still made.
  if (r && self->localPosition().x < kLv61DogRightEnd) walkRight(kLv61DogWalkSpeed * dt);
  if (end) {
    at = self->localPosition();
    self->setLocalPosition({at.x, at.y - kFallSpeed * dt, at.z});
    look(dog2);
    return;
  }
  if (overUncoveredGap()) fall();
  if (!l && !r && !j) look(dog1);
  // The goal at 280 lies short of the right end at 300, so walking can reach it.
  if (self->localPosition().x > kLv61DogGoalX) {
    win = true;
    look(dog1);
    outcome::succeed(*this, tru.get());
  }
}

void LogicLv61Dog::fall() {
  // Jump tests j and not end, so this is what blocks a jump during the fall.
  j = true;
  end = true;
  look(dog2);
  // A jump tween still running would pull the dog against the fall.
  engine::tween::killAll(gameObject());
  outcome::failAndRestart(*this, fal.get());
}

void LogicLv61Dog::Jump() {
  if (win || j) return;
  rise(kLv61DogJumpHeight, kRiseSeconds, &LogicLv61Dog::land);
}

void LogicLv61Dog::land() {
  // A fall may have begun during the rise; landing now would lift the dog back to the ground.
  if (end) return;
  engine::Ref<LogicLv61Dog> me(this);
  engine::tween::moveLocalY(gameObject(), kGround, kLandSeconds).onComplete([me] {
    if (me) me->landed();
  });
}

void LogicLv61Dog::landed() {
  if (end) return;
  look(dog1);
  j = false;
}

void LogicLv61Dog::ToWin() { outcome::reportWin(); }
void LogicLv61Dog::ToLose() { outcome::reloadLevel(); }

void LogicLv61Dog::describe(engine::ClassBuilder<LogicLv61Dog>& c) {
  describeControls(c);
  c.field("tru", &LogicLv61Dog::tru).required()
      .field("fal", &LogicLv61Dog::fal).required()
      .field("dm", &LogicLv61Dog::dm).required()
      .method("ToWin", &LogicLv61Dog::ToWin)
      .method("ToLose", &LogicLv61Dog::ToLose);
}
NOGGLE_COMPONENT(LogicLv61Dog)

}  // namespace levels
