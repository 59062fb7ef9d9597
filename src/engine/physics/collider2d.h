#pragma once
// Collision shapes in the object's own UI units, scaled with the object into world units. A collider joins
// its object's Rigidbody2D; without one it is a fixed shape that follows its object.
// A trigger area reports what enters it instead of blocking it: pairs where at least one side has a
// Rigidbody2D. Every collider hears of the contacts it begins, once per entry, after the physics step:
//   collider->onTriggerEnter.push_back([](engine::GameObject* other) { if (other->tag() == "ren") ...; });
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/physics_scene.h"
#include "engine/reflect.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vec2 offset;  // UI units from the object's pivot (or, for a shape sized by the rectangle, its centre)
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;

  using ContactListener = std::function<void(GameObject* other)>;
  std::vector<ContactListener> onTriggerEnter;    // a trigger area and what entered it hear of each other
  std::vector<ContactListener> onCollisionEnter;  // two solid shapes began to touch

  ~Collider2D() override;
  b2Fixture* fixture() const { return fixture_; }
  Rigidbody2D* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape in the object's frame, world units.
  struct Shape {
    bool circle = false;
    Vec2 centre, halfSize;  // a circle uses halfSize.x as its radius
    bool trigger = false;
    float friction = 0, bounciness = 0;
    bool nearlyEqual(const Shape& o) const;
  };
  // Fills in the kind, centre and size; false when the shape has no area to collide with.
  virtual bool shapeInObjectFrame(Shape& out) const = 0;
  // Maps a point of the object's UI space into its body frame (world units, unrotated).
  Vec2 toBodyFrame(Vec2 local) const;
  Vec2 worldScale() const;

  template <class T>
  static void describeCollider(ClassBuilder<T>& c) {
    c.field("offset", &Collider2D::offset)
        .field("isTrigger", &Collider2D::isTrigger)
        .field("friction", &Collider2D::friction)
        .field("bounciness", &Collider2D::bounciness);
  }

 private:
  friend class PhysicsScene;
  friend class Rigidbody2D;
  void refresh();  // joins the right body and rebuilds the shape when it changed
  b2Body* ownBody();
  void dropFixture();
  void destroyFixture();
  void destroyOwnBody();
  void followObject();

  std::shared_ptr<b2World> world_;
  Ref<PhysicsScene> scene_;
  b2Body* ownBody_ = nullptr;  // the fixed body of a collider without a Rigidbody2D
  b2Fixture* fixture_ = nullptr;
  Shape built_;
  BodyPose ownBodyPose_;
};

// A box; size {0, 0} takes the object's rectangle.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size;
  static void describe(ClassBuilder<BoxCollider2D>& c);

 protected:
  bool shapeInObjectFrame(Shape& out) const override;
};

// A circle; radius 0 takes half the rectangle's shorter side.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0;
  static void describe(ClassBuilder<CircleCollider2D>& c);

 protected:
  bool shapeInObjectFrame(Shape& out) const override;
};

}  // namespace engine
