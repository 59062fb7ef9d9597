// 2D physics on the object tree: falling, body types, triggers, collisions, lifetimes and units.
// The screen is 1080x1920, so the canvas maps 384 UI units to one world unit; frames are the game's 1/60 s.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/reflect.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::PhysicsScene;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::World;

constexpr float kFrame = 1.0f / 60;
constexpr float kUnitsPerWorld = 384;

// Gives each test a fresh world with one canvas root that carries a PhysicsScene. The world owns
// the objects; the raw pointers held here and returned by the helpers stay valid until the object
// is destroyed or TearDown resets the world.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    // The world is shared by the whole process, so whatever an earlier test left has to go before
    // the new canvas is added.
    World::get().reset();
    World::get().setScreenSize(1080, 1920);
    auto root = std::make_unique<GameObject>("Canvas");
    root->addComponent<engine::Canvas>();
    physics = root->addComponent<PhysicsScene>();
    // Taken before the root is moved into the world. The move hands over ownership only, so the
    // address stays good.
    canvas = root.get();
    World::get().addRootToActiveScene(std::move(root));
  }
  void TearDown() override { World::get().reset(); }

  // A box of `size` UI units at `pos` under `parent`, with a body of the given type (none: a fixed shape).
  GameObject* box(const std::string& name, Vec2 pos, Vec2 size, const BodyType* type, GameObject* parent = nullptr) {
    auto obj = std::make_unique<GameObject>(name);
    obj->anchoredPosition = pos;
    obj->sizeDelta = size;
    // Kept inactive while it is put together, so activation finds the final size, body type and
    // parent all in place.
    obj->setActive(false);
    if (type) obj->addComponent<Rigidbody2D>()->setBodyType(*type);
    obj->addComponent<BoxCollider2D>();
    GameObject* raw = (parent ? parent : canvas)->addChild(std::move(obj));
    raw->setActive(true);
    return raw;
  }
  GameObject* falling(const std::string& name, Vec2 pos, Vec2 size = {100, 100}) {
    // box takes a pointer so that null can mean no body at all, which is what fixed passes.
    static const BodyType dynamic = BodyType::Dynamic;
    return box(name, pos, size, &dynamic);
  }
  GameObject* fixed(const std::string& name, Vec2 pos, Vec2 size) { return box(name, pos, size, nullptr); }

  // Runs whole game frames rather than bare physics steps, so positions changed by code, callbacks
  // and pending destruction are handled as in play. 60 frames make one second.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) World::get().step(kFrame);
  }
  static Rigidbody2D* body(GameObject* obj) { return obj->getComponent<Rigidbody2D>(); }
  static BoxCollider2D* shape(GameObject* obj) { return obj->getComponent<BoxCollider2D>(); }

  // Everyone `obj`'s collider hears of, in order (kept alive by the listener, so as long as the collider).
  static std::vector<std::string>* listen(GameObject* obj, bool triggers) {
    auto heard = std::make_shared<std::vector<std::string>>();
    auto& list = triggers ? shape(obj)->onTriggerEnter : shape(obj)->onCollisionEnter;
    list.push_back([heard](GameObject* other) { heard->push_back(other->name()); });
    return heard.get();
  }

  GameObject* canvas = nullptr;
  PhysicsScene* physics = nullptr;
};

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityInWorldUnits) {
  GameObject* ball = falling("Ball", {100, 500});
  float x0 = ball->worldPosition().x, y0 = ball->worldPosition().y;
  frames(60);
  // One second of 1/60 s steps: v = g, y = g * h^2 * n(n+1)/2 with symplectic Euler.
  float expectedDrop = 9.81f * 61 / 120;
  EXPECT_NEAR(y0 - ball->worldPosition().y, expectedDrop, 1e-3f);
  EXPECT_NEAR(ball->worldPosition().x, x0, 1e-6f);
  EXPECT_NEAR(ball->anchoredPosition.y, 500 - expectedDrop * kUnitsPerWorld, 0.5f);
  EXPECT_NEAR(body(ball)->velocity().y, -9.81f, 1e-3f);
}

TEST_F(PhysicsTest, GravityScaleAndSceneGravityShapeTheFall) {
  GameObject* light = falling("Light", {-200, 0});
  GameObject* heavy = falling("Heavy", {200, 0});
  body(light)->setGravityScale(0.5f);
  // Set after both bodies exist, so the scene must pass the new gravity on to bodies it already
  // has.
  physics->gravity = {2, -9.81f};
  frames(30);
  // Thirty frames are half a second: 9.81 * 0.5 s * scale 0.5 gives a quarter of 9.81. The
  // sideways pull of 2 gives the unscaled body 2 * 0.5 = 1.
  EXPECT_NEAR(body(light)->velocity().y, -9.81f * 0.25f, 1e-3f);
  EXPECT_NEAR(body(heavy)->velocity().y, -9.81f * 0.5f, 1e-3f);
  EXPECT_NEAR(body(heavy)->velocity().x, 1, 1e-3f);
}

TEST_F(PhysicsTest, BodySwitchedToStaticStopsAndFallsAgainFromRestWhenDynamic) {
  GameObject* dog = falling("Dog", {0, 300});
  frames(20);
  body(dog)->setBodyType(BodyType::Static);
  // The speed is gone at once, before another step runs.
  EXPECT_EQ(body(dog)->velocity(), (Vec2{0, 0}));
  Vec2 held = dog->anchoredPosition;
  frames(30);
  EXPECT_EQ(dog->anchoredPosition, held);

  // While static, code (or a tween) moves it and the body follows.
  dog->anchoredPosition.y += 60;
  frames(1);
  // Compared in world units, the unit of the Box2D body. One frame is enough for the body to take
  // up the position that code gave its object.
  EXPECT_NEAR(body(dog)->body()->GetPosition().y, dog->worldPosition().y, 1e-5f);

  body(dog)->setBodyType(BodyType::Dynamic);
  frames(1);
  // One step from rest gives 9.81 / 60 = 0.16. Had the speed of the first 20 frames survived, it
  // would be 21 steps' worth, about 3.43.
  EXPECT_NEAR(body(dog)->velocity().y, -9.81f / 60, 1e-4f) << "starts from rest";
  EXPECT_LT(dog->anchoredPosition.y, held.y + 60);
}

TEST_F(PhysicsTest, KinematicBodyMovesByItsVelocityAndCarriesItsObject) {
  static const BodyType kinematic = BodyType::Kinematic;
  GameObject* cart = box("Cart", {0, 0}, {100, 50}, &kinematic);
  body(cart)->setVelocity({1, 0});
  frames(60);
  // One world unit per second for one second is 384 UI units.
  EXPECT_NEAR(cart->anchoredPosition.x, kUnitsPerWorld, 0.5f);
  EXPECT_NEAR(cart->anchoredPosition.y, 0, 1e-3f) << "no gravity on a kinematic body";
}

TEST_F(PhysicsTest, TriggerReportsABodyEnteringOnceEvenWhenItsShapeIsRebuilt) {
  GameObject* area = fixed("Area", {0, 0}, {400, 200});
  // Set when the object is already active, so the collider has to take the change up after its
  // shape exists.
  shape(area)->isTrigger = true;
  GameObject* drop = falling("Drop", {0, 300}, {40, 40});
  drop->setTag("ren");
  auto* areaHeard = listen(area, true);
  auto* dropHeard = listen(drop, true);
  std::string tagSeen;
  // A second listener on the same event; it also shows that the object handed over can be queried
  // inside the callback.
  shape(area)->onTriggerEnter.push_back([&](GameObject* other) { tagSeen = other->tag(); });

  int framesToEnter = 0;
  // The cap of 120 frames turns an event that never comes into a failed check instead of an
  // endless loop.
  while (areaHeard->empty() && framesToEnter < 120) {
    frames(1);
    ++framesToEnter;
  }
  ASSERT_EQ(*areaHeard, std::vector<std::string>{"Drop"});
  EXPECT_EQ(*dropHeard, std::vector<std::string>{"Area"});
  EXPECT_EQ(tagSeen, "ren");
  // It enters on the step its lower edge crosses the area's upper edge, 180 UI units down; it falls about
  // 20 UI units a step by then.
  EXPECT_LE(drop->anchoredPosition.y, 120);
  // The drop is 20 units from centre to edge and the area's top is at 100, so they touch at y =
  // 120. After 180 units, 0.47 world units, the speed is about 3 per second, near 19 UI units a
  // step; 25 allows for one step of overshoot.
  EXPECT_GT(drop->anchoredPosition.y, 120 - 25);

  area->localScale = {1.2f, 1.2f, 1};  // the area's shape is rebuilt while the drop is inside
  frames(5);
  EXPECT_EQ(areaHeard->size(), 1u);
  // The speed must match free fall over all frames so far, which would fail if the trigger or its
  // rebuilding had slowed the drop even once.
  EXPECT_NEAR(body(drop)->velocity().y, -9.81f * (framesToEnter + 5) / 60, 1e-3f) << "passes through, unhindered";
  frames(120);
  EXPECT_EQ(areaHeard->size(), 1u) << "leaving and falling on does not report again";
}

TEST_F(PhysicsTest, ObjectMovedByCodeIntoAFixedTriggerIsReportedAsWell) {
  GameObject* obstacle = fixed("Obstacle", {300, 0}, {80, 80});
  static const BodyType kinematic = BodyType::Kinematic;
  GameObject* runner = box("Runner", {0, 0}, {80, 80}, &kinematic);
  shape(runner)->isTrigger = true;
  GameObject* scenery = fixed("Scenery", {-300, 0}, {80, 80});
  shape(scenery)->isTrigger = true;
  auto* runnerHeard = listen(runner, true);
  auto* obstacleHeard = listen(obstacle, true);
  scenery->anchoredPosition.x = 300;  // two fixed shapes meeting report nothing
  frames(2);
  // Neither of the two has a Rigidbody2D, and a meeting needs one on at least one side to be
  // reported, even though the scenery is a trigger.
  EXPECT_TRUE(obstacleHeard->empty());

  // At 250 the runner spans 210 to 290 and the other two 260 to 340, so they overlap by 30. Its
  // velocity stays zero; only the position jump brings it there.
  runner->anchoredPosition.x = 250;
  frames(1);
  EXPECT_EQ(runnerHeard->size(), 2u) << "the obstacle and the scenery on it";
  // The obstacle is no trigger itself, yet hears of the runner because the runner is one. The
  // scenery lying on it is still not reported.
  EXPECT_EQ(*obstacleHeard, std::vector<std::string>{"Runner"});
}

TEST_F(PhysicsTest, ColliderSwitchedOffAndOnEntersAgain) {
  GameObject* area = fixed("Area", {0, 0}, {400, 400});
  shape(area)->isTrigger = true;
  GameObject* drop = falling("Drop", {0, 0}, {40, 40});
  // Without gravity the drop stays inside, so a second entry can come only from switching the
  // collider.
  body(drop)->setGravityScale(0);
  auto* heard = listen(area, true);
  frames(1);
  // An overlap that exists from the start counts as entering.
  EXPECT_EQ(heard->size(), 1u);
  shape(drop)->setEnabled(false);
  frames(2);
  EXPECT_EQ(heard->size(), 1u);
  shape(drop)->setEnabled(true);
  frames(1);
  EXPECT_EQ(heard->size(), 2u);
}

TEST_F(PhysicsTest, FallingBoxComesToRestOnAnotherAndBothHearTheCollisionOnce) {
  GameObject* ground = fixed("Ground", {0, -400}, {800, 100});
  GameObject* crate = falling("Crate", {0, 200}, {100, 100});
  auto* groundHeard = listen(ground, false);
  auto* crateHeard = listen(crate, false);
  // The crate has 500 UI units, 1.3 world units, to fall, which takes about half a second. The
  // rest of the three seconds lets it settle, and the lasting contact must not be reported again.
  frames(180);
  EXPECT_EQ(*groundHeard, std::vector<std::string>{"Crate"});
  EXPECT_EQ(*crateHeard, std::vector<std::string>{"Ground"});
  // Resting on top: the ground's upper edge (-350) plus half the crate (50), within Box2D's contact slop.
  EXPECT_NEAR(crate->anchoredPosition.y, -300, 2 * b2_linearSlop * kUnitsPerWorld);
  EXPECT_NEAR(body(crate)->velocity().y, 0, 1e-2f);
  EXPECT_NEAR(crate->localEuler.z, 0, 0.1f);
}

TEST_F(PhysicsTest, BodiesLeaveTheWorldWithTheirObjects) {
  GameObject* crate = falling("Crate", {0, 0});
  GameObject* wall = fixed("Wall", {300, 0}, {50, 500});
  // The wall has no Rigidbody2D but still counts: a lone collider gets a body of its own to hang
  // its shape on.
  EXPECT_EQ(physics->bodyCount(), 2);

  crate->setActive(false);
  // Deactivating removes the body at once, without waiting for a frame.
  EXPECT_EQ(physics->bodyCount(), 1);
  crate->setActive(true);
  EXPECT_EQ(physics->bodyCount(), 2);
  EXPECT_EQ(body(crate)->velocity(), (Vec2{0, 0}));

  World::get().destroy(crate);
  World::get().destroy(wall);
  // Destruction is checked after one frame, the point by which both bodies must be gone.
  frames(1);
  EXPECT_EQ(physics->bodyCount(), 0);
  frames(10);  // the world steps on without them
}

TEST_F(PhysicsTest, UnitsConvertThroughAScaledParent) {
  auto holder = std::make_unique<GameObject>("Holder");
  holder->anchoredPosition = {200, 100};
  holder->localScale = {2, 2, 1};
  GameObject* parent = canvas->addChild(std::move(holder));
  static const BodyType dynamic = BodyType::Dynamic;
  GameObject* pebble = box("Pebble", {50, 0}, {100, 60}, &dynamic, parent);

  float perUi = World::get().canvasScale();
  ASSERT_NEAR(perUi, 1 / kUnitsPerWorld, 1e-9f);
  const b2Vec2& at = body(pebble)->body()->GetPosition();
  // The parent's scale doubles the child's offset but not the parent's own: 200 + 2 * 50 = 300 UI
  // units, 0.78 world units.
  EXPECT_NEAR(at.x, (200 + 2 * 50) * perUi, 1e-6f);
  EXPECT_NEAR(at.y, 100 * perUi, 1e-6f);

  // Box2D puts a thin skin around polygons and counts it in these bounds, so the box must come out
  // at 200 by 120 UI units with the skin included, not on top.
  b2AABB bounds = shape(pebble)->fixture()->GetAABB(0);  // the shape with its skin
  EXPECT_NEAR(bounds.upperBound.x - bounds.lowerBound.x, 2 * 100 * perUi, 1e-5f);
  EXPECT_NEAR(bounds.upperBound.y - bounds.lowerBound.y, 2 * 60 * perUi, 1e-5f);

  frames(30);
  float drop = 100 * perUi - body(pebble)->body()->GetPosition().y;
  EXPECT_GT(drop, 0);
  // The fall is turned back into the parent's units: a world drop of 384 UI units moves the
  // child's own position by 192.
  EXPECT_NEAR(pebble->anchoredPosition.y, -drop / (2 * perUi), 1e-2f) << "local UI units are half as many world units";
  EXPECT_NEAR(pebble->anchoredPosition.x, 50, 1e-3f);
}

TEST_F(PhysicsTest, CircleSizedByItsRectangleAndOffsetFromItsCentre) {
  auto obj = std::make_unique<GameObject>("Wheel");
  obj->sizeDelta = {120, 200};
  obj->pivot = {0, 0};
  auto* circle = obj->addComponent<CircleCollider2D>();
  circle->offset = {10, 0};
  canvas->addChild(std::move(obj));
  auto* round = static_cast<const b2CircleShape*>(circle->fixture()->GetShape());
  float perUi = 1 / kUnitsPerWorld;
  // The radius is half the shorter side, 120 / 2 = 60. With the pivot at a corner the rectangle's
  // centre lies at (60, 100) from the object's origin, and the offset of 10 moves the circle to
  // (70, 100).
  EXPECT_NEAR(round->m_radius, 60 * perUi, 1e-6f);
  EXPECT_NEAR(round->m_p.x, 70 * perUi, 1e-6f);
  EXPECT_NEAR(round->m_p.y, 100 * perUi, 1e-6f);
}

TEST_F(PhysicsTest, StoppedGameHoldsThePhysics) {
  GameObject* ball = falling("Ball", {0, 0});
  frames(10);
  Vec2 held = ball->anchoredPosition;
  World::get().setTimeScale(0);
  frames(60);
  // Sixty frames at time scale 0 add up to no game time, so the position must be exactly equal,
  // not just near.
  EXPECT_EQ(ball->anchoredPosition, held);
  World::get().setTimeScale(1);
  frames(1);
  EXPECT_LT(ball->anchoredPosition.y, held.y);
}

TEST_F(PhysicsTest, ScenesWithoutAPhysicsSceneGetOneOnTheirRoot) {
  auto root = std::make_unique<GameObject>("Level");
  auto child = std::make_unique<GameObject>("Stone");
  child->addComponent<Rigidbody2D>();
  child->addComponent<CircleCollider2D>()->radius = 20;
  root->addChild(std::move(child));
  GameObject* level = root.get();
  World::get().addRootToActiveScene(std::move(root));
  // Nobody added this component here: it appears on the root when the tree with its bodies joins
  // the scene. The fixture's own scene must not take the stone, hence the two counts.
  PhysicsScene* own = level->getComponent<PhysicsScene>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->bodyCount(), 1);
  EXPECT_EQ(physics->bodyCount(), 0);
  frames(2);
  EXPECT_LT(level->find("Stone")->worldPosition().y, 0);
}

TEST_F(PhysicsTest, TemplatesKnowTheBodyAndShapeFields) {
  auto& registry = engine::ClassRegistry::get();
  for (const char* name : {"PhysicsScene", "Rigidbody2D", "BoxCollider2D", "CircleCollider2D"})
    EXPECT_NE(registry.byName(name), nullptr) << name;
  const auto* rb = registry.byName("Rigidbody2D");
  ASSERT_NE(rb, nullptr);
  // Templates refer to fields by these names as text, so renaming one in the registry breaks this
  // check rather than a template at run time.
  for (const char* field : {"bodyType", "gravityScale", "mass", "fixedRotation", "simulated"})
    EXPECT_TRUE(rb->fields.count(field)) << field;
}

}  // namespace
