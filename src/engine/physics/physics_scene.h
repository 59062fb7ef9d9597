#pragma once
// The 2D physics world of a scene, in world units (384 UI units = 1) with y up.
// A PhysicsScene component owns one world; the bodies and colliders below it (or, when none is placed, in
// the same scene root's tree, which then gets one) live in it. Its Update steps the world at a fixed 1/60 s
// of game time before the components below it update, so they see this frame's positions; a stopped game
// (time scale 0) holds it.
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/reflect.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace engine {

class Rigidbody2D;
class Collider2D;

// Where an object stands as physics sees it: its world position and its world rotation.
struct BodyPose {
  Vec2 position;
  float angleDeg = 0;
  bool operator==(const BodyPose&) const = default;
  static BodyPose of(const GameObject& obj);
  void placeIn(b2BodyDef& def) const;
  // Carries `body` to where `obj` stands now, when code or a tween moved it since `last`.
  static void follow(b2Body& body, const GameObject& obj, BodyPose& last);
};

class PhysicsScene : public Component {
 public:
  static constexpr float kStep = 1.0f / 60;
  Vec2 gravity{0, -9.81f};  // world units per s²

  PhysicsScene();
  ~PhysicsScene() override;

  // The world that a body or collider on `obj` belongs to: the nearest PhysicsScene on the object or above
  // it, else one added to the root of its tree.
  static PhysicsScene* of(GameObject* obj);
  const std::shared_ptr<b2World>& world() const { return world_; }
  int bodyCount() const;
  // Whether a dynamic body of an active physics world is still moving (the window keeps drawing while one is).
  static bool anyBodyMoving();

  void Update(float dt) override;
  static void describe(ClassBuilder<PhysicsScene>& c);

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  struct Touch {
    Ref<Collider2D> a, b;
    bool trigger;
  };

  void join(Rigidbody2D* body);
  void leave(Rigidbody2D* body);
  void join(Collider2D* collider);
  void leave(Collider2D* collider);
  void stepOnce();
  std::vector<Touch> touchingNow() const;
  void collectCollisions(std::vector<Touch>& out, std::set<std::pair<const Collider2D*, const Collider2D*>>& seen) const;
  void collectTriggers(std::vector<Touch>& out, std::set<std::pair<const Collider2D*, const Collider2D*>>& seen) const;
  void reportNewTouches(std::vector<Touch> now);

  std::shared_ptr<b2World> world_;
  std::vector<Ref<Rigidbody2D>> bodies_;
  std::vector<Ref<Collider2D>> colliders_;
  std::vector<Touch> touching_;  // pairs touching after the last step, in the order they began
  double pending_ = 0;           // game time not yet stepped
};

}  // namespace engine
