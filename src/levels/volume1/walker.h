#pragma once
// The controls of a dog walked with hold buttons, shared by the walking levels: left and right held down, the
// standing and walking looks, the turn towards where it goes, and the start of a jump. `Self` is the level's
// logic component; it keeps what its own level adds (the gap, the physics, the goal).
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

template <class Self>
class Walker {
 public:
  engine::SpriteRef dog1, dog2;  // standing; walking and jumping

  void LD() { hold(l, true); }
  void LU() { hold(l, false); }
  void RD() { hold(r, true); }
  void RU() { hold(r, false); }

  // The looks and the buttons every walking level's template sets and binds.
  static void describeControls(engine::ClassBuilder<Self>& c) {
    c.field("dog1", &Self::dog1).required()
        .field("dog2", &Self::dog2).required()
        .method("LD", &Self::LD)
        .method("LU", &Self::LU)
        .method("RD", &Self::RD)
        .method("RU", &Self::RU)
        .method("Jump", &Self::Jump);
  }

 protected:
  // sizeToLook: each look also resizes the dog to that picture's own size.
  explicit Walker(bool sizeToLook) : sizeToLook_(sizeToLook) {}

  engine::GameObject* dogObject() const { return static_cast<const Self*>(this)->gameObject(); }
  void findDog() { dog = engine::Ref<engine::Image>(dogObject()->template getComponent<engine::Image>()); }

  void hold(bool& button, bool down) {
    if (!win) button = down;
  }

  void look(const engine::SpriteRef& sprite) {
    if (!dog) return;
    dog->setSprite(sprite);
    if (sizeToLook_) dog->SetNativeSize();
  }

  void face(float yDegrees) {
    engine::GameObject* self = dogObject();
    if (self->localEuler.y == yDegrees) return;
    engine::tween::rotateLocal(self, {self->localEuler.x, yDegrees, self->localEuler.z}, 0.01f);
  }

  void walkLeft(float step) { walkBy(-step, 180); }
  void walkRight(float step) { walkBy(step, 0); }

  // Up by `height` over `seconds` in the walking look; `risen` runs on the dog when it is at the top.
  void rise(float height, float seconds, void (Self::*risen)()) {
    j = true;
    look(dog2);
    engine::GameObject* self = dogObject();
    engine::Ref<Self> me(static_cast<Self*>(this));
    engine::tween::moveLocalY(self, self->localPosition().y + height, seconds).onComplete([me, risen] {
      if (me) (me.get()->*risen)();
    });
  }

  engine::Ref<engine::Image> dog;
  bool l = false, r = false;  // buttons held
  bool j = false;             // jumping
  bool end = false;           // fallen in
  bool win = false;

 private:
  void walkBy(float dx, float yDegrees) {
    engine::GameObject* self = dogObject();
    engine::Vec3 at = self->localPosition();
    self->setLocalPosition({at.x + dx, at.y, at.z});
    face(yDegrees);
    if (!j) look(dog2);
  }
  bool sizeToLook_;
};

}  // namespace levels
