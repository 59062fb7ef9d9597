/*
 * Keeps one Box2D fixture in step with a collider's object. The fixture sits on the Rigidbody2D's
 * body if there is one, otherwise on a static body owned by the collider. OnEnable() obtains the
 * world and joins the physics scene; refresh() then computes the shape through the subclass and
 * rebuilds the fixture only when shape or body differs from what was built. OnDisable() undoes all
 * this.
 */
#include "engine/physics/collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

constexpr float kShapeTolerance = 1e-5f;  // world units: closer than this, a shape has not changed
constexpr float kSmallestHalfSize = 1e-4f;

bool near(float a, float b) { return std::fabs(a - b) <= kShapeTolerance; }
bool near(Vec2 a, Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); }

Vec2 rectCentre(const GameObject& obj) { return obj.rectMin() + obj.rectSize() * 0.5f; }

}  // namespace

// Centre and size allow for rounding in the world matrix, so tiny drift does not rebuild the
// fixture. Material values are set directly and compared exactly.
bool Collider2D::Shape::nearlyEqual(const Shape& o) const {
  return circle == o.circle && near(centre, o.centre) && near(halfSize, o.halfSize) && trigger == o.trigger &&
         friction == o.friction && bounciness == o.bounciness;
}

// Components go with their object, after OnDisable has let go of the shape; the fixed body is ours alone.
Collider2D::~Collider2D() { destroyOwnBody(); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  Rigidbody2D* rb = gameObject() ? gameObject()->getComponent<Rigidbody2D>() : nullptr;
  // A Rigidbody2D without a body yet counts as absent, and the collider uses its own fixed body
  // meanwhile.
  return rb && rb->body() ? rb : nullptr;
}

void Collider2D::OnEnable() {
  PhysicsScene* scene = PhysicsScene::of(gameObject());
  scene_ = scene;
  // Must be set before refresh(), which does nothing without a world.
  world_ = scene->world();
  scene->join(this);
  refresh();
}

void Collider2D::OnDisable() {
  if (scene_) scene_->leave(this);
  destroyFixture();
  destroyOwnBody();
  // Comes last, when the shape is already off the body.
  if (Rigidbody2D* rb = attachedRigidbody()) rb->applyMass();
}

Vec2 Collider2D::worldScale() const {
  Affine m = gameObject()->worldMatrix();
  return {m.scaleX(), m.scaleY()};
}

// The body turns with the object, so its frame is the object's world frame without the rotation.
Vec2 Collider2D::toBodyFrame(Vec2 local) const {
  Affine m = gameObject()->worldMatrix();
  float r = -m.rotationDeg() * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  // Only the linear part of the matrix is used, as the body carries the position. At 90 degrees
  // and scale 2, (1, 0) becomes (0, 2), and turning back gives (2, 0).
  Vec2 w{m.a * local.x + m.c * local.y, m.b * local.x + m.d * local.y};
  return {cs * w.x - sn * w.y, sn * w.x + cs * w.y};
}

b2Body* Collider2D::ownBody() {
  if (ownBody_) return ownBody_;
  // The pose is remembered so that followObject() can later compare the object against it.
  ownBodyPose_ = BodyPose::of(*gameObject());
  b2BodyDef def;
  def.type = b2_staticBody;
  ownBodyPose_.placeIn(def);
  ownBody_ = world_->CreateBody(&def);
  return ownBody_;
}

void Collider2D::followObject() {
  if (ownBody_) BodyPose::follow(*ownBody_, *gameObject(), ownBodyPose_);
}

void Collider2D::refresh() {
  if (!world_) return;
  Rigidbody2D* rb = attachedRigidbody();
  // Once a Rigidbody2D is present the fixed body must go, or the object would keep a static body
  // beside the moving one.
  if (rb) destroyOwnBody();
  b2Body* body = rb ? rb->body() : ownBody();
  followObject();
  Shape shape;
  shape.trigger = isTrigger;
  shape.friction = friction;
  shape.bounciness = bounciness;
  if (!shapeInObjectFrame(shape)) {
    log::errorOnce(gameObject()->path() + ": " + className() + " has no area to collide with");
    destroyFixture();
    return;
  }
  // The body is compared too: an unchanged shape still has to be rebuilt when it moves to another
  // body.
  if (fixture_ && fixture_->GetBody() == body && shape.nearlyEqual(built_)) return;
  destroyFixture();

  b2PolygonShape box;
  b2CircleShape round;
  if (shape.circle) {
    round.m_p = {shape.centre.x, shape.centre.y};
    round.m_radius = shape.halfSize.x;
  } else {
    // Box2D keeps a thin skin around polygons; the core shrinks by it so that boxes touch at their edges.
    float hx = std::max(shape.halfSize.x - b2_polygonRadius, kSmallestHalfSize);
    // The lower bound keeps a box thinner than the skin from getting a zero or negative size.
    float hy = std::max(shape.halfSize.y - b2_polygonRadius, kSmallestHalfSize);
    box.SetAsBox(hx, hy, {shape.centre.x, shape.centre.y}, 0);
  }
  b2FixtureDef def;
  def.shape = shape.circle ? static_cast<const b2Shape*>(&round) : &box;
  def.density = 1;
  def.friction = shape.friction;
  def.restitution = shape.bounciness;
  def.isSensor = shape.trigger;
  // Leads from the fixture back to its collider, so the fixture must not outlive this object.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // Box2D clones the shape, so the local box and round may go out of scope.
  fixture_ = body->CreateFixture(&def);
  built_ = shape;
  if (rb) rb->applyMass();
}

// Forgets the pointer without calling Box2D, which suits a fixture already destroyed along with
// its body.
void Collider2D::dropFixture() { fixture_ = nullptr; }

void Collider2D::destroyFixture() {
  if (!fixture_) return;
  b2Body* body = fixture_->GetBody();
  body->DestroyFixture(fixture_);
  fixture_ = nullptr;
}

void Collider2D::destroyOwnBody() {
  if (!ownBody_) return;
  // Destroying a body frees its fixtures, so the pointer is cleared first to avoid leaving it
  // dangling.
  if (fixture_ && fixture_->GetBody() == ownBody_) fixture_ = nullptr;
  world_->DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

bool BoxCollider2D::shapeInObjectFrame(Shape& out) const {
  const GameObject& obj = *gameObject();
  // Both sides must be 0 to use the rectangle; a single 0 gives a box without area, and the method
  // returns false.
  bool byRect = size.x == 0 && size.y == 0;
  Vec2 local = byRect ? obj.rectSize() : size;
  Vec2 scale = worldScale();
  out.halfSize = {std::fabs(local.x) * scale.x / 2, std::fabs(local.y) * scale.y / 2};
  out.centre = toBodyFrame((byRect ? rectCentre(obj) : Vec2{}) + offset);
  return out.halfSize.x > kSmallestHalfSize && out.halfSize.y > kSmallestHalfSize;
}

void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& c) {
  describeCollider(c);
  c.field("size", &BoxCollider2D::size);
}
NOGGLE_COMPONENT(BoxCollider2D)

bool CircleCollider2D::shapeInObjectFrame(Shape& out) const {
  const GameObject& obj = *gameObject();
  bool byRect = radius == 0;
  Vec2 rect = obj.rectSize();
  // A 100 by 60 rectangle gives 30. With scales 0.01 and 0.02 the world radius below is 0.6: a
  // circle cannot stretch into an ellipse, so the larger scale wins.
  float local = byRect ? std::min(std::fabs(rect.x), std::fabs(rect.y)) / 2 : std::fabs(radius);
  Vec2 scale = worldScale();
  out.circle = true;
  out.halfSize = {local * std::max(scale.x, scale.y), 0};
  out.centre = toBodyFrame((byRect ? rectCentre(obj) : Vec2{}) + offset);
  return out.halfSize.x > kSmallestHalfSize;
}

void CircleCollider2D::describe(ClassBuilder<CircleCollider2D>& c) {
  // The shared fields are declared along with the circle's own; copyObject() carries over declared
  // fields only.
  describeCollider(c);
  c.field("radius", &CircleCollider2D::radius);
}
NOGGLE_COMPONENT(CircleCollider2D)

}  // namespace engine
