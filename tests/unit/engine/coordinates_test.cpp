// Screen pixels, canvas units and world units, and rectangles that follow their parents.
#include "engine_test_support.h"

using namespace engine_test;
using engine::Input;
using engine::World;

namespace {

// Checks the arithmetic that links screen pixels, canvas units and world units, and the layout
// that derives a child's rectangle from its parent's. Table cases run through Input's conversions
// in both directions; the other tests build small trees on a live canvas and read back positions,
// sizes and offsets. The fixture resets the shared World and sets a 1080x1920 screen before each
// test, so one pixel is one canvas unit until a test changes the size. Approximate vector results
// go through this helper, which compares x and y separately.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScreenCase {
  int width, height;
  Vec2 screen;
  Vec2 canvas;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case shows its screen
// and point instead of the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " at (" << c.screen.x << ", " << c.screen.y << ")";
}

class Coordinates : public WorldTest {};

class ScreenToCanvas : public WorldTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenToCanvas, MapsAndRoundTrips) {
  const ScreenCase& c = GetParam();
  World::get().setScreenSize(c.width, c.height);
  expectNear(Input::screenToCanvas(c.screen), c.canvas);
  expectNear(Input::canvasToScreen(c.canvas), c.screen);
  // A round trip alone would miss an error shared by both directions; the test with 384 units to a
  // world unit pins the absolute values.
  expectNear(Input::worldToScreen(Input::screenToWorld(c.screen)), c.screen);
}

// The canvas stays 1080 units wide on each of these screens. At 720x1560 a pixel is 1080 / 720 =
// 1.5 units, so pixel (0, 1560) becomes ((0 - 360) * 1.5, (1560 - 780) * 1.5) = (-540, 1170).
INSTANTIATE_TEST_SUITE_P(Screens, ScreenToCanvas,
                         ::testing::Values(ScreenCase{1080, 1920, {540, 960}, {0, 0}},
                                           ScreenCase{1080, 1920, {0, 0}, {-540, -960}},
                                           ScreenCase{1080, 1920, {1080, 1920}, {540, 960}},
                                           ScreenCase{540, 960, {270, 480}, {0, 0}},
                                           ScreenCase{540, 960, {540, 0}, {540, -960}},
                                           ScreenCase{720, 1560, {0, 1560}, {-540, 1170}},
                                           ScreenCase{1200, 1600, {900, 400}, {270, -360}}));

// The camera shows 5 world units of height, and 1920 / 5 = 384.
TEST_F(Coordinates, CanvasUnitsAre384ToAWorldUnitOnAPhoneScreen) {
  EXPECT_EQ(World::get().canvasSize(), (Vec2{1080, 1920}));
  EXPECT_NEAR(World::get().canvasScale(), 1.0f / 384, 1e-7);
  Vec3 w = Input::screenToWorld(px(384, -768));
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, -2, 1e-5);

  GameObject* canvas = liveCanvas();
  GameObject* star = addBox(canvas, "Star", {192, 384}, {10, 10});
  expectNear(star->worldPosition().xy(), {0.5f, 1});
  GameObject* corner = addBox(canvas, "Corner", {0, 0}, {10, 10});
  // Both anchors at {1, 1} measure the child from the canvas's upper-right corner, which lies half
  // of 1080x1920 from the centre.
  corner->anchorMin = corner->anchorMax = {1, 1};
  expectNear(corner->worldPosition().xy(), {540.0f / 384, 960.0f / 384});
}

TEST_F(Coordinates, TallerScreenShowsMoreCanvasAboveAndBelow) {
  // The width stays 1080 units, so the 420 extra pixels all become canvas height and the scale
  // shrinks from 1/384 to 5/2340.
  World::get().setScreenSize(1080, 2340);
  EXPECT_EQ(World::get().canvasSize(), (Vec2{1080, 2340}));
  EXPECT_NEAR(World::get().canvasScale(), 5.0f / 2340, 1e-7) << "the camera keeps its height";
}

TEST_F(Coordinates, StretchedChildFollowsItsParentsSize) {
  GameObject* panel = addBox(liveCanvas(), "Panel", {100, 50}, {600, 400});
  GameObject* fill = addBox(panel, "Fill", {0, 0}, {0, 0});
  fill->anchorMin = {0, 0};
  fill->anchorMax = {1, 1};
  // With the anchors on opposite corners, the offsets are insets from those corners: 600 - 10 - 10
  // = 580 and 400 - 20 - 20 = 360. Equal insets on opposite sides keep the two centres together.
  fill->setOffsets({10, 20}, {-10, -20});
  EXPECT_EQ(fill->rectSize(), (Vec2{580, 360}));
  expectNear(fill->worldPosition().xy(), panel->worldPosition().xy());

  // Only the parent changes. The child keeps its offsets and its size follows: 300 - 20 = 280 and
  // 800 - 40 = 760.
  panel->sizeDelta = {300, 800};
  EXPECT_EQ(fill->rectSize(), (Vec2{280, 760}));
  EXPECT_EQ(fill->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(fill->offsetMax(), (Vec2{-10, -20}));
}

TEST_F(Coordinates, CanvasWideChildFollowsTheScreenShape) {
  GameObject* shade = addBox(liveCanvas(), "Shade", {0, 0}, {0, 0});
  shade->anchorMin = {0, 0};
  shade->anchorMax = {1, 1};
  EXPECT_EQ(shade->rectSize(), (Vec2{1080, 1920}));
  World::get().setScreenSize(1080, 2400);
  EXPECT_EQ(shade->rectSize(), (Vec2{1080, 2400}));
}

TEST_F(Coordinates, AnchorsAndPivotPlaceAChild) {
  GameObject* panel = addBox(liveCanvas(), "Panel", {0, 0}, {600, 400});
  GameObject* badge = addBox(panel, "Badge", {-20, -20}, {100, 100});
  badge->anchorMin = badge->anchorMax = {1, 1};
  badge->pivot = {1, 1};
  // The badge's pivot (its upper-right corner) sits 20 units in from the panel's upper-right corner.
  expectNear(badge->localPosition().xy(), {280, 180});
  // rectMin is measured from the pivot, so a pivot in the upper-right corner puts the lower-left
  // one a full 100x100 away.
  expectNear(badge->rectMin(), {-100, -100});
}

TEST_F(Coordinates, WorldPositionRoundTripsUnderAScaledRotatedParent) {
  GameObject* arm = addEmpty(liveCanvas(), "Arm");
  arm->anchoredPosition = {200, 0};
  arm->localEuler.z = 90;
  arm->localScale = {2, 2, 1};
  GameObject* hand = addEmpty(arm, "Hand");
  hand->anchoredPosition = {100, 0};
  // 100 units along the arm, doubled and turned a quarter: 200 units above the arm's pivot.
  expectNear(hand->worldPosition().xy(), {200.0f / 384, 200.0f / 384}, 1e-5f);

  Vec3 target{-0.75f, 1.25f, 0};
  // The setter has to undo the parent chain in reverse: take off the arm's position, turn back 90
  // degrees to get (480, 488), then halve for the scale.
  hand->setWorldPosition(target);
  expectNear(hand->worldPosition().xy(), target.xy(), 1e-5f);
  // (-288, 480) on the canvas is (-488, 480) from the arm's pivot: (240, 244) along and across the arm.
  expectNear(hand->anchoredPosition, {240, 244}, 1e-2f);
}

TEST_F(Coordinates, WorldPositionRoundTripsForAMirroredParent) {
  GameObject* flipped = addEmpty(liveCanvas(), "Flipped");
  // A half turn about y negates x, a mirroring that no turn about z can produce. The unequal scale
  // below also exposes x and y being swapped on the way back.
  flipped->localEuler.y = 180;
  flipped->localScale = {1.5f, 0.5f, 1};
  flipped->anchoredPosition = {-100, 300};
  GameObject* leaf = addEmpty(flipped, "Leaf");
  for (Vec3 target : {Vec3{0.3f, -0.2f, 0}, Vec3{-1.1f, 2.0f, 0}}) {
    leaf->setWorldPosition(target);
    expectNear(leaf->worldPosition().xy(), target.xy(), 1e-5f);
  }
}

TEST_F(Coordinates, ReparentingKeepsTheWorldPositionWhenAsked) {
  GameObject* canvas = liveCanvas();
  GameObject* tray = addEmpty(canvas, "Tray");
  tray->anchoredPosition = {300, -200};
  tray->localScale = {0.5f, 0.5f, 1};
  GameObject* cup = addEmpty(canvas, "Cup");
  cup->anchoredPosition = {-100, 100};
  Vec3 before = cup->worldPosition();
  // Keeping the world position means the local one must change: under the half-size tray, (-100,
  // 100) becomes ((-100 - 300) / 0.5, (100 + 200) / 0.5) = (-800, 600).
  cup->setParent(tray, true);
  EXPECT_EQ(cup->parent(), tray);
  expectNear(cup->worldPosition().xy(), before.xy(), 1e-5f);
}

}  // namespace
