#include "engine/physics/physics_scene.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kMostStepsPerFrame = 5;  // a long frame catches up this far, then lets the rest go

Collider2D* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

using PairKey = std::pair<const Collider2D*, const Collider2D*>;
PairKey keyOf(const Collider2D* a, const Collider2D* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

// Collects the colliders whose fattened bounds meet a trigger area's bounds.
struct Candidates : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

bool overlaps(const b2Fixture& a, const b2Fixture& b) {
  return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

template <class T>
void eraseRef(std::vector<Ref<T>>& list, const T* item) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == item; }), list.end());
}

std::vector<PhysicsScene*>& liveWorlds() {
  static std::vector<PhysicsScene*> worlds;
  return worlds;
}

}  // namespace

BodyPose BodyPose::of(const GameObject& obj) {
  Affine m = obj.worldMatrix();
  return {{m.tx, m.ty}, m.rotationDeg()};
}

void BodyPose::placeIn(b2BodyDef& def) const {
  def.position = {position.x, position.y};
  def.angle = angleDeg * kDegToRad;
}

void BodyPose::follow(b2Body& body, const GameObject& obj, BodyPose& last) {
  BodyPose now = of(obj);
  if (now == last) return;
  body.SetTransform({now.position.x, now.position.y}, now.angleDeg * kDegToRad);
  last = now;
}

PhysicsScene::PhysicsScene() : world_(std::make_shared<b2World>(b2Vec2(gravity.x, gravity.y))) {
  // Puzzle scenes hold a handful of bodies: keeping them all awake spares the cases where a body resting
  // asleep would miss a fixed shape moved onto it.
  world_->SetAllowSleeping(false);
  liveWorlds().push_back(this);
}

PhysicsScene::~PhysicsScene() { std::erase(liveWorlds(), this); }

PhysicsScene* PhysicsScene::of(GameObject* obj) {
  GameObject* root = obj;
  for (GameObject* o = obj; o; o = o->parent()) {
    if (auto* scene = o->getComponent<PhysicsScene>()) return scene;
    root = o;
  }
  return root->addComponent<PhysicsScene>();
}

int PhysicsScene::bodyCount() const { return world_->GetBodyCount(); }

bool PhysicsScene::anyBodyMoving() {
  constexpr float kAtRest = 1e-3f;  // world units (or radians) per second
  for (PhysicsScene* scene : liveWorlds()) {
    if (!scene->isActiveAndEnabled()) continue;
    for (const b2Body* b = scene->world_->GetBodyList(); b; b = b->GetNext())
      if (b->GetType() != b2_staticBody && b->IsEnabled() &&
          (b->GetLinearVelocity().LengthSquared() > kAtRest * kAtRest || std::fabs(b->GetAngularVelocity()) > kAtRest))
        return true;
  }
  return false;
}

void PhysicsScene::join(Rigidbody2D* body) { bodies_.emplace_back(body); }
void PhysicsScene::leave(Rigidbody2D* body) { eraseRef(bodies_, body); }
void PhysicsScene::join(Collider2D* collider) { colliders_.emplace_back(collider); }

void PhysicsScene::leave(Collider2D* collider) {
  eraseRef(colliders_, collider);
  // A collider switched off and on again enters anew.
  touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                 [&](const Touch& t) { return !t.a || !t.b || t.a == collider || t.b == collider; }),
                  touching_.end());
}

void PhysicsScene::Update(float dt) {
  pending_ += dt;
  int steps = 0;
  while (pending_ + 1e-7 >= kStep && steps < kMostStepsPerFrame) {
    stepOnce();
    pending_ -= kStep;
    ++steps;
  }
  if (pending_ >= kStep) pending_ = 0;
}

void PhysicsScene::stepOnce() {
  world_->SetGravity({gravity.x, gravity.y});
  // Copies: following an object never adds or removes bodies, but keep the loops independent of that.
  auto bodies = bodies_;
  auto colliders = colliders_;
  for (auto& b : bodies)
    if (b) b->followObject();
  for (auto& c : colliders)
    if (c) c->refresh();
  world_->Step(kStep, kVelocityIterations, kPositionIterations);
  for (auto& b : bodies)
    if (b) b->moveObject();
  reportNewTouches(touchingNow());
}

std::vector<PhysicsScene::Touch> PhysicsScene::touchingNow() const {
  std::vector<Touch> now;
  std::set<PairKey> seen;
  collectCollisions(now, seen);
  collectTriggers(now, seen);
  return now;
}

void PhysicsScene::collectCollisions(std::vector<Touch>& out, std::set<PairKey>& seen) const {
  for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    const b2Fixture* fa = c->GetFixtureA();
    const b2Fixture* fb = c->GetFixtureB();
    if (!c->IsTouching() || fa->IsSensor() || fb->IsSensor()) continue;
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (a && b && seen.insert(keyOf(a, b)).second) out.push_back({a, b, false});
  }
}

// Box2D leaves out pairs without a moving body, so a tweened runner would never meet a fixed trigger:
// trigger areas are tested here, shape against shape, for every pair where one side has a Rigidbody2D.
void PhysicsScene::collectTriggers(std::vector<Touch>& out, std::set<PairKey>& seen) const {
  for (const auto& ref : colliders_) {
    Collider2D* area = ref.get();
    b2Fixture* fa = area ? area->fixture() : nullptr;
    if (!fa || !fa->IsSensor() || !fa->GetBody()->IsEnabled()) continue;
    Candidates near;
    world_->QueryAABB(&near, fa->GetAABB(0));
    for (b2Fixture* fb : near.found) {
      Collider2D* other = colliderOf(fb);
      if (!other || other == area || fb->GetBody() == fa->GetBody()) continue;
      if (!area->attachedRigidbody() && !other->attachedRigidbody()) continue;
      if (seen.count(keyOf(area, other)) || !overlaps(*fa, *fb)) continue;
      seen.insert(keyOf(area, other));
      out.push_back({area, other, true});
    }
  }
}

void PhysicsScene::reportNewTouches(std::vector<Touch> now) {
  std::set<PairKey> before;
  for (auto& t : touching_)
    if (t.a && t.b) before.insert(keyOf(t.a.get(), t.b.get()));
  std::vector<Touch> began;
  for (auto& t : now)
    if (!before.count(keyOf(t.a.get(), t.b.get()))) began.push_back(t);
  touching_ = std::move(now);

  // Listeners run with the world unlocked: they may switch colliders off, change body types or destroy objects.
  auto tell = [](const Ref<Collider2D>& to, const Ref<Collider2D>& other, bool trigger) {
    if (!to || !other || !to->isActiveAndEnabled()) return;
    auto listeners = trigger ? to->onTriggerEnter : to->onCollisionEnter;
    for (auto& fn : listeners)
      if (fn && other) fn(other->gameObject());
  };
  for (auto& t : began) {
    tell(t.a, t.b, t.trigger);
    tell(t.b, t.a, t.trigger);
  }
}

void PhysicsScene::describe(ClassBuilder<PhysicsScene>& c) { c.field("gravity", &PhysicsScene::gravity); }
NOGGLE_COMPONENT(PhysicsScene)

}  // namespace engine
