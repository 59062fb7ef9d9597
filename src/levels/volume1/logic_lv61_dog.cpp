#include "levels/volume1/logic_lv61_dog.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kWalkSpeed = 150;  // local units a second
constexpr float kFallSpeed = 500;
constexpr float kLeftEnd = -400, kRightEnd = 300, kGoalX = 280;
constexpr float kGapFrom = -120, kGapTo = 110;
constexpr float kGround = 30.5f;
constexpr float kJumpHeight = 80, kRiseSeconds = 0.3f, kLandSeconds = 0.2f;
}  // namespace

void LogicLv61Dog::Start() { dog = engine::Ref<engine::Image>(gameObject()->getComponent<engine::Image>()); }

void LogicLv61Dog::onDrop() {
  t = true;
  if (dm) dm->setEnabled(false);
}

void LogicLv61Dog::hold(bool& button, bool down) {
  if (!win) button = down;
}

void LogicLv61Dog::look(const engine::SpriteRef& sprite) {
  if (!dog) return;
  dog->setSprite(sprite);
  dog->SetNativeSize();
}

void LogicLv61Dog::face(float yDegrees) {
  engine::GameObject* self = gameObject();
  if (self->localEuler.y == yDegrees) return;
  engine::tween::rotateLocal(self, {self->localEuler.x, yDegrees, self->localEuler.z}, 0.01f);
}

bool LogicLv61Dog::overUncoveredGap() const {
  engine::Vec3 at = gameObject()->localPosition();
  return !t && at.x > kGapFrom && at.x < kGapTo && at.y == kGround;
}

void LogicLv61Dog::Update(float dt) {
  if (win) return;
  engine::GameObject* self = gameObject();
  engine::Vec3 at = self->localPosition();
  if (l && at.x > kLeftEnd) {
    self->setLocalPosition({at.x - kWalkSpeed * dt, at.y, at.z});
    face(180);
    if (!j) look(dog2);
  }
  at = self->localPosition();
  if (r && at.x < kRightEnd) {
    face(0);
    self->setLocalPosition({at.x + kWalkSpeed * dt, at.y, at.z});
    if (!j) look(dog2);
  }
  if (end) {
    at = self->localPosition();
    self->setLocalPosition({at.x, at.y - kFallSpeed * dt, at.z});
    look(dog2);
    return;
  }
  if (overUncoveredGap()) fall();
  if (!l && !r && !j) look(dog1);
  if (self->localPosition().x > kGoalX) {
    win = true;
    look(dog1);
    outcome::succeed(*this, tru.get());
  }
}

void LogicLv61Dog::fall() {
  j = true;
  end = true;
  look(dog2);
  engine::tween::killAll(gameObject());
  outcome::failAndRestart(*this, fal.get());
}

void LogicLv61Dog::Jump() {
  if (win || j) return;
  j = true;
  look(dog2);
  engine::GameObject* self = gameObject();
  engine::Ref<LogicLv61Dog> me(this);
  engine::tween::moveLocalY(self, self->localPosition().y + kJumpHeight, kRiseSeconds).onComplete([me] {
    if (!me || me->end) return;
    engine::tween::moveLocalY(me->gameObject(), kGround, kLandSeconds).onComplete([me] {
      if (!me || me->end) return;
      me->look(me->dog1);
      me->j = false;
    });
  });
}

void LogicLv61Dog::ToWin() { outcome::reportWin(); }
void LogicLv61Dog::ToLose() { outcome::reloadLevel(); }

void LogicLv61Dog::describe(engine::ClassBuilder<LogicLv61Dog>& c) {
  c.field("dog1", &LogicLv61Dog::dog1).required()
      .field("dog2", &LogicLv61Dog::dog2).required()
      .field("tru", &LogicLv61Dog::tru).required()
      .field("fal", &LogicLv61Dog::fal).required()
      .field("dm", &LogicLv61Dog::dm).required()
      .method("LD", &LogicLv61Dog::LD)
      .method("LU", &LogicLv61Dog::LU)
      .method("RD", &LogicLv61Dog::RD)
      .method("RU", &LogicLv61Dog::RU)
      .method("Jump", &LogicLv61Dog::Jump)
      .method("ToWin", &LogicLv61Dog::ToWin)
      .method("ToLose", &LogicLv61Dog::ToLose);
}
NOGGLE_COMPONENT(LogicLv61Dog)

}  // namespace levels
