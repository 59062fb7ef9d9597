/*
 * Each frame this measures how far the component's own object is from target, stores the verdict
 * in `inside`, and picks the picture and its place from it. The button handler measures nothing
 * itself: it trusts the verdict of the last Update. A win sets `end`, which freezes the picture.
 */
#include "levels/volume1/logic_lv120.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv120::show(const engine::SpriteRef& sprite) {
  if (wolf) wolf->setSprite(sprite);
}

// The wolf is seen where it hides, so it does not seem to jump to the middle of the viewfinder.
void LogicLv120::place(bool onGoal) {
  if (!faceAtGoal || !wolf || !target) return;
  engine::GameObject* picture = wolf->gameObject();
  // Home is read on the first call, before this code has moved the picture; read later, it could
  // record the goal instead.
  if (!homeKnown_) {
    home_ = picture->localPosition();
    homeKnown_ = true;
  }
  if (!onGoal) {
    picture->setLocalPosition(home_);
    return;
  }
  engine::Vec3 goal = target->worldPosition();
  picture->setWorldPosition({goal.x, goal.y, picture->worldPosition().z});
}

void LogicLv120::Update(float) {
  // Tested before the distance, so dragging the object away after the win cannot bring back
  // another picture.
  if (end) {
    show(wolfSprite);
    place(true);
    return;
  }
  if (!target) return;
  disdance = engine::Vec3::distance(gameObject()->worldPosition(), target->worldPosition());
  // Strictly less: with catchDistance 1, a distance of 0.99 is inside and exactly 1 is not.
  inside = disdance < catchDistance;
  show(inside ? wolfFaceSprite : shipSprite);
  place(inside);
}

void LogicLv120::btn() {
  if (end) return;
  if (!inside) {
    outcome::failFeedback(f.get());
    return;
  }
  end = true;
  show(wolfSprite);
  outcome::succeed(*this, t.get());
}

void LogicLv120::ToWin() { outcome::reportWin(); }

void LogicLv120::describe(engine::ClassBuilder<LogicLv120>& c) {
  c.field("target", &LogicLv120::target).required()
      .field("wolf", &LogicLv120::wolf).required()
      .field("wolfFaceSprite", &LogicLv120::wolfFaceSprite).required()
      .field("wolfSprite", &LogicLv120::wolfSprite).required()
      .field("shipSprite", &LogicLv120::shipSprite).required()
      .field("t", &LogicLv120::t).required()
      .field("f", &LogicLv120::f).required()
      .field("catchDistance", &LogicLv120::catchDistance)
      .field("faceAtGoal", &LogicLv120::faceAtGoal)
      .method("btn", &LogicLv120::btn)
      .method("ToWin", &LogicLv120::ToWin)
      .check([](const LogicLv120& l, engine::SelfCheck& out) {
        if (l.catchDistance <= 0) out.report("catchDistance", "must be more than 0");
      });
}
NOGGLE_COMPONENT(LogicLv120)

}  // namespace levels
