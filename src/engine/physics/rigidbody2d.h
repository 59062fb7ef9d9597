#pragma once
// A physics body for its object. Dynamic bodies move their objects; static and kinematic bodies follow
// their objects when code or a tween moves them (a dynamic one moved by code is carried there too).
// Kinematic bodies also move by the velocity given to them and carry their objects along.
#include <memory>

#include "engine/physics/physics_scene.h"
#include "engine/reflect.h"

class b2Body;
class b2World;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };
template <>
struct EnumNames<BodyType> {
  static const std::vector<std::string>* names();
};

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  BodyType bodyType() const { return bodyType_; }
  void setBodyType(BodyType type);  // a body made static stops where it is
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float mass() const { return mass_; }
  void setMass(float mass);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool fixed);
  // A body that is not simulated neither moves nor touches anything.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);
  Vec2 velocity() const;  // world units per second
  void setVelocity(Vec2 v);

  b2Body* body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;
  static void describe(ClassBuilder<Rigidbody2D>& c);

 private:
  friend class PhysicsScene;
  friend class Collider2D;
  void followObject();  // before a step
  void moveObject();    // after a step
  void applyMass();
  void destroyBody();

  BodyType bodyType_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool fixedRotation_ = false;
  bool simulated_ = true;
  Vec2 startVelocity_;
  std::shared_ptr<b2World> world_;
  Ref<PhysicsScene> scene_;
  b2Body* body_ = nullptr;
  BodyPose lastPose_;  // where the object was when the body last matched it
};

}  // namespace engine
