/*
 * Keeps one Box2D body in step with its game object. Enabling creates the body from the stored
 * settings and the object's pose, and disabling destroys it; the setters store their value as
 * well, so a change made while there is no body goes into the next one. Around a world step the
 * scene calls followObject, which carries outside moves of the object into Box2D, then moveObject,
 * which writes the result back. Both use lastPose_ to tell a move by code from one by physics.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/collider2d.h"

namespace engine {

namespace {

b2BodyType box2dType(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// The shortest equal turn, from -180 to 180: 350 becomes -10.
float wrapDegrees(float d) { return std::remainder(d, 360.0f); }

}  // namespace

const std::vector<std::string>* EnumNames<BodyType>::names() {
  static const std::vector<std::string> n{"Dynamic", "Kinematic", "Static"};
  return &n;
}

// Components go with their object, after OnDisable has destroyed the body; this only covers a body left behind.
Rigidbody2D::~Rigidbody2D() {
  if (body_) world_->DestroyBody(body_);
}

void Rigidbody2D::OnEnable() {
  PhysicsScene* scene = PhysicsScene::of(gameObject());
  scene_ = scene;
  // Shared ownership keeps the world alive for destroying the body, even if the scene goes first.
  world_ = scene->world();
  lastPose_ = BodyPose::of(*gameObject());
  b2BodyDef def;
  def.type = box2dType(bodyType_);
  lastPose_.placeIn(def);
  def.linearVelocity = {startVelocity_.x, startVelocity_.y};
  def.gravityScale = gravityScale_;
  def.fixedRotation = fixedRotation_;
  def.enabled = simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->CreateBody(&def);
  scene->join(this);
  // Enabled colliders are refreshed before applyMass, which scales the inertia that the body's
  // fixtures give it.
  for (auto& c : gameObject()->components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->isActiveAndEnabled()) collider->refresh();
  applyMass();
}

// Shown again, the body starts at rest.
void Rigidbody2D::OnDisable() {
  startVelocity_ = {};
  if (scene_) scene_->leave(this);
  destroyBody();
}

void Rigidbody2D::destroyBody() {
  if (!body_) return;
  // DestroyBody also frees the body's fixtures, so colliders let go of theirs first or they would
  // keep dangling pointers.
  for (auto& c : gameObject()->components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->fixture() &&
                                                             collider->fixture()->GetBody() == body_)
      collider->dropFixture();
  world_->DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::setBodyType(BodyType type) {
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(box2dType(type));
  // SetType recomputes the mass from the shapes, so the chosen mass is applied again;
  // SetFixedRotation needs the same.
  applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
  mass_ = mass;
  applyMass();
}

void Rigidbody2D::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (!body_) return;
  body_->SetFixedRotation(fixed);
  applyMass();
}

void Rigidbody2D::setSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->SetEnabled(simulated);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return startVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  startVelocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

// Box2D weighs shapes by their area; the body keeps the mass set on it, spread the same way.
void Rigidbody2D::applyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  float byArea = data.mass;
  // SetMassData takes zero or less as 1, hence the tiny positive mass.
  float wanted = mass_ > 0 ? mass_ : 1e-4f;
  // Inertia grows in proportion to mass: shapes giving mass 4 and inertia 8, with a wanted mass of
  // 2, end at inertia 4.
  data.I = byArea > 0 ? data.I * wanted / byArea : 0;
  data.mass = wanted;
  body_->SetMassData(&data);
}

void Rigidbody2D::followObject() {
  if (body_) BodyPose::follow(*body_, *gameObject(), lastPose_);
}

void Rigidbody2D::moveObject() {
  if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
  const b2Transform& xf = body_->GetTransform();
  BodyPose moved{{xf.p.x, xf.p.y}, xf.q.GetAngle() / kDegToRad};
  GameObject* obj = gameObject();
  obj->setWorldPosition({moved.position.x, moved.position.y, obj->z});
  // Only the wrapped difference is added: a body at 10 and an object at 350 turn it by 20, not
  // -340.
  if (!fixedRotation_) obj->localEuler.z += wrapDegrees(moved.angleDeg - BodyPose::of(*obj).angleDeg);
  // Read back from the object, so rounding in the conversion does not look like a move by code
  // before the next step.
  lastPose_ = BodyPose::of(*obj);
}

void Rigidbody2D::describe(ClassBuilder<Rigidbody2D>& c) {
  c.field("bodyType", &Rigidbody2D::bodyType_)
      .field("gravityScale", &Rigidbody2D::gravityScale_)
      .field("mass", &Rigidbody2D::mass_)
      .field("fixedRotation", &Rigidbody2D::fixedRotation_)
      .field("simulated", &Rigidbody2D::simulated_);
}
NOGGLE_COMPONENT(Rigidbody2D)

}  // namespace engine
