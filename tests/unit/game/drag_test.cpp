// The drag logics driven by fingers: where a drop lands, which goal takes it, the level switches of DragMove,
// the box of DragMoveBase and the drop handler lists.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "../engine/engine_test_support.h"
#include "core/game_sence_ctr.h"
#include "framework/drag_move.h"
#include "framework/drag_move_base.h"

using namespace engine_test;
using engine::Input;
using framework::DragLogic;
using framework::DragMove;
using framework::DragMoveBase;

namespace {

// Plays finger gestures on draggable pieces and checks where they come to rest and whom they tell.
// A test builds a piece with a drag component and usually a goal, runs a frame, drags with
// dragFinger, then lets some time pass so that a glide can finish. Positions are compared in world
// units under the plain root and in UI units under a canvas. The handler lists are static and
// outlive a test, so handlers added to them are removed at its end.
constexpr float kFrame = 1.0f / 60;

// Plays the part of the level: it counts the drops handed to it and answers each one through
// dontMoveToOri, with the answer the test chose beforehand.
class Lv36Probe : public framework::DragMoveLv36Logic {
 public:
  int drops = 0;
  bool solvedByDrop = false;
  void dropped() override {
    ++drops;
    dontMoveToOri = solvedByDrop;
  }
};

class Lv83Probe : public framework::DragMoveLv83Logic {};

// Pieces live under a plain root, in world units, or under a canvas, in UI units.
class DragTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The drag code reports a missed drop to this shared instance, and the tests read it back from
    // game_. TearDown clears the pointer before the fixture and its game_ are gone.
    core::GameSenceCtr::instance = &game_;
    stage_ = goLive(std::make_unique<GameObject>("Stage"));
  }
  void TearDown() override {
    core::GameSenceCtr::instance = nullptr;
    WorldTest::TearDown();
  }

  GameObject* piece(GameObject* parent, Vec2 at, Vec2 size) { return addBox(parent, "Piece", at, size); }
  GameObject* goal(GameObject* parent, Vec2 at) {
    GameObject* g = addEmpty(parent, "Goal");
    g->anchoredPosition = at;
    return g;
  }

  static void step(int n = 1) { frames(n, kFrame); }
  // Rounded, not cut off: 0.6 / (1/60) may come out a hair under 36 in floats, and a plain cast
  // would then lose a frame.
  static void seconds(float s) { step(static_cast<int>(std::lround(s / kFrame))); }

  static Vec2 screenOf(Vec3 world) { return Input::worldToScreen(world); }

  // Presses at `from` (screen pixels), moves in a few steps and ends exactly on `to`.
  static void dragFinger(Vec2 from, Vec2 to, bool lift = true) {
    Input& in = Input::get();
    // Takes ten frames with the lift: one for the press, seven for the moves at 1/8 to 7/8 of the
    // way, one at the end and one for the lift. A frame runs after each change, so the drag code
    // sees them one at a time.
    in.fingerDown(0, from);
    step();
    for (int i = 1; i < 8; ++i) {
      in.fingerMove(0, from + (to - from) * (i / 8.0f));
      step();
    }
    // Set to the target itself instead of working out the last step, which could be off by a
    // rounding error; the tests at the exact limit rely on it.
    in.fingerMove(0, to);
    step();
    // With the finger still down the caller can go on moving it, or check the piece while it is
    // held.
    if (!lift) return;
    in.fingerUp(0);
    step();
  }

  core::GameSenceCtr game_;
  GameObject* stage_ = nullptr;
};

// --- where a drop lands ---

enum class Kind { Move, Base };
struct ReachCase {
  const char* what;
  Kind kind;
  float goalOffset;  // world units straight above the drop point; maxDisdance is 0.5
  bool onGoal;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.what; }

class DropReach : public DragTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(DropReach, OnTheGoalUpToMaxDisdanceElseBackWithARetry) {
  const ReachCase& c = GetParam();
  GameObject* obj = piece(stage_, {0, 0}, {0.3f, 0.3f});
  DragLogic* drag = c.kind == Kind::Move ? static_cast<DragLogic*>(obj->addComponent<DragMove>())
                                         : static_cast<DragLogic*>(obj->addComponent<DragMoveBase>());
  // The lists are static, one for each class, so a drop on a DragMove must not reach those who
  // listen to DragMoveBase, nor the other way round.
  framework::DropHandlers& accepted = c.kind == Kind::Move ? DragMove::EndDrogToDo : DragMoveBase::EndDrogToDo;
  framework::DropHandlers& other = c.kind == Kind::Move ? DragMoveBase::EndDrogToDo : DragMove::EndDrogToDo;
  int drops = 0, othersDrops = 0;
  int id = accepted.add([&] { ++drops; });
  int otherId = other.add([&] { ++othersDrops; });
  // The drop point's world x is exactly the finger's, so the distance to the goal is exactly goalOffset.
  Vec2 dropAt = screenOf({0, 0, 0}) + Vec2{200, 0};
  float dropX = Input::screenToWorld(dropAt).x;
  // The goal has the same x as the drop point, so only the height counts towards the distance.
  drag->endP = goal(stage_, {dropX, c.goalOffset});
  drag->maxDisdance = 0.5f;
  drag->isNeedMoveToOri = true;
  step();

  dragFinger(screenOf({0, 0, 0}), dropAt);
  EXPECT_EQ(drops, c.onGoal ? 1 : 0);
  EXPECT_EQ(othersDrops, 0) << "each class has its own list";
  // A miss marks the try on the game controller; an accepted drop leaves the mark unset.
  EXPECT_EQ(game_.isTryManyTimes, !c.onGoal);
  seconds(0.6f);
  Vec3 rest = obj->worldPosition();
  if (c.onGoal) EXPECT_EQ(rest.x, dropX) << "accepted where it lies";
  else EXPECT_NEAR(rest.x, 0, 1e-5f) << "glided back to its start";
  // The handlers hold references to this test's local counters, which are gone once it returns.
  accepted.remove(id);
  other.remove(otherId);
}

// The limit itself still counts as a hit. nextafter gives the very next float above 0.5, so the
// smallest possible step beyond it must already miss.
INSTANTIATE_TEST_SUITE_P(
    BothClasses, DropReach,
    ::testing::Values(ReachCase{"DragMove, exactly at maxDisdance", Kind::Move, 0.5f, true},
                      ReachCase{"DragMove, a hair beyond", Kind::Move, std::nextafter(0.5f, 1.0f), false},
                      ReachCase{"DragMoveBase, exactly at maxDisdance", Kind::Base, 0.5f, true},
                      ReachCase{"DragMoveBase, a hair beyond", Kind::Base, std::nextafter(0.5f, 1.0f), false}));

TEST_F(DragTest, FirstGoalInListOrderWinsEvenWhenALaterOneIsNearer) {
  GameObject* obj = piece(stage_, {0, 0}, {0.3f, 0.3f});
  auto* drag = obj->addComponent<DragMove>();
  auto* spots = addEmpty(stage_, "Spots")->addComponent<Lv83Probe>();
  spots->bs = {true, true, true};
  GameObject* far = goal(stage_, {1.4f, 0});
  GameObject* near = goal(stage_, {1.05f, 0});
  drag->isNeedMoreEndP = true;
  // Dropped at x 1.0, the piece is 0.4 from the first goal and 0.05 from the second, both within
  // 0.5, so only the order of the list decides. The empty entry in front must be skipped without
  // shifting the indices.
  drag->endPs = {nullptr, far, near};
  drag->maxDisdance = 0.5f;
  drag->isNeedMoveToEnd = true;
  drag->logicLv83 = spots;
  step();

  dragFinger(screenOf({0, 0, 0}), screenOf({1.0f, 0, 0}));
  seconds(0.6f);
  EXPECT_TRUE(drag->endP == far);
  EXPECT_NEAR(obj->worldPosition().x, 1.4f, 1e-4f) << "settled on the goal listed first";
  // All three flags start true; after the drop just the one at the taken goal's index in endPs, 1,
  // is still set.
  EXPECT_EQ(spots->bs, (std::vector<bool>{false, true, false}));
}

// --- the level switches of DragMove ---

TEST_F(DragTest, Level29StopsAtLocalX250HoweverFarRightTheFingerGoes) {
  GameObject* canvas = liveCanvas();
  GameObject* obj = piece(canvas, {0, 0}, {100, 100});
  obj->addComponent<DragMove>()->isLv29 = true;
  step();

  dragFinger(px(0, 0), px(520, 100), false);
  // Held at exactly 250 while the finger is at 520. The overshoot is not remembered: with the
  // finger back at 180 the piece is at 180 too.
  EXPECT_EQ(obj->localPosition().x, 250.0f);
  EXPECT_NEAR(obj->localPosition().y, 100, 1e-3f) << "up and down it still follows";
  Input::get().fingerMove(0, px(180, 100));
  step();
  EXPECT_NEAR(obj->localPosition().x, 180, 1e-3f) << "left of the edge it follows freely";
}

TEST_F(DragTest, Level73SettledObjectIgnoresTheFingerAndTheThirdWins) {
  GameObject* canvas = liveCanvas();
  std::vector<DragMove*> drags;
  for (int i = 0; i < 3; ++i) {
    GameObject* obj = piece(canvas, {-300.0f + 300 * i, -400}, {120, 120});
    auto* d = obj->addComponent<DragMove>();
    d->isLv73 = true;
    d->isNeedMoveToEnd = true;
    d->endP = goal(canvas, {-300.0f + 300 * i, 300});
    // In world units, although the places are in UI units: a drop 20 UI units below the goal is
    // well within reach.
    d->maxDisdance = 0.3f;
    drags.push_back(d);
  }
  step();
  auto settle = [&](int i) {
    dragFinger(px(-300.0f + 300 * i, -400), px(-300.0f + 300 * i, 280));
    seconds(0.6f);
  };
  settle(0);
  EXPECT_TRUE(drags[0]->lv73);
  Vec3 settled = drags[0]->gameObject()->localPosition();
  // A full drag that starts right on the settled piece, to show that it neither moves again nor is
  // counted twice.
  dragFinger(px(-300, 300), px(-300, -600));
  EXPECT_EQ(drags[0]->gameObject()->localPosition(), settled);
  seconds(0.6f);
  EXPECT_EQ(DragMove::lv73count, 1);
  settle(1);
  // The count is shared by all three pieces. Two settled pieces must not start the win yet; the
  // third schedules it, and it is scheduled on that third piece.
  EXPECT_FALSE(drags[1]->IsInvoking("ToWin"));
  settle(2);
  EXPECT_EQ(DragMove::lv73count, 3);
  EXPECT_TRUE(drags[2]->IsInvoking("ToWin"));
}

TEST_F(DragTest, Level84SettledPlaceBecomesTheStart) {
  GameObject* canvas = liveCanvas();
  GameObject* obj = piece(canvas, {0, -400}, {120, 120});
  auto* drag = obj->addComponent<DragMove>();
  drag->isLv84 = drag->isNeedMoveToEnd = drag->isNeedMoveToOri = true;
  drag->endP = goal(canvas, {0, 300});
  drag->maxDisdance = 0.3f;
  step();

  // Let go 20 units beside and 20 below the goal, so reaching y 300 takes the glide to the goal
  // and not just the drop.
  dragFinger(px(0, -400), px(20, 280));
  seconds(0.6f);
  // Once settled, the piece has no goal left and its start has moved from y -400 to 300, so the
  // second drag can only end in a glide back to the new place.
  EXPECT_FALSE(drag->endP);
  EXPECT_FALSE(drag->isNeedMoveToEnd);
  EXPECT_NEAR(drag->oriP.y, 300, 1e-3f);
  dragFinger(px(0, 300), px(400, -600));
  seconds(0.6f);
  EXPECT_NEAR(obj->localPosition().x, 0, 1e-3f) << "dropped anywhere, it goes back to its new start";
  EXPECT_NEAR(obj->localPosition().y, 300, 1e-3f);
}

struct Lv36Case {
  const char* what;
  bool solved;
  float expectedX;
};
void PrintTo(const Lv36Case& c, std::ostream* os) { *os << c.what; }
class Level36 : public DragTest, public ::testing::WithParamInterface<Lv36Case> {};

TEST_P(Level36, EveryDropIsHandedToTheLevelWhichMayKeepTheObjectWhereItLies) {
  GameObject* canvas = liveCanvas();
  GameObject* obj = piece(canvas, {0, 0}, {120, 120});
  auto* level = obj->addComponent<Lv36Probe>();
  level->solvedByDrop = GetParam().solved;
  auto* drag = obj->addComponent<DragMove>();
  // No goal is set, so where the piece ends up depends on the level's answer alone: it stays at
  // 400 or goes back to 0.
  drag->lv36 = level;
  step();

  dragFinger(px(0, 0), px(400, 0));
  EXPECT_EQ(level->drops, 1);
  seconds(0.6f);
  EXPECT_NEAR(obj->localPosition().x, GetParam().expectedX, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drops, Level36,
                         ::testing::Values(Lv36Case{"a drop that solves the level stays", true, 400},
                                           Lv36Case{"any other drop glides back", false, 0}));

// --- DragMoveBase ---

TEST_F(DragTest, BoxHoldsTheObjectAndOnlyTheMinxEdgeIsReported) {
  GameObject* canvas = liveCanvas();
  GameObject* obj = piece(canvas, {0, 0}, {100, 100});
  auto* drag = obj->addComponent<DragMoveBase>();
  drag->isNeedMaxMin = true;
  drag->minx = -200;
  drag->maxx = 200;
  drag->miny = -100;
  drag->maxy = 100;
  int touches = 0;
  int id = DragMoveBase::TouchMaxOrMinToDo.add([&] { ++touches; });
  step();

  dragFinger(px(0, 0), px(500, 400), false);
  // The finger is outside on both axes, and each is held at its own limit, so the piece sits
  // exactly in the corner.
  EXPECT_EQ(obj->localPosition(), (Vec3{200, 100, 0}));
  EXPECT_EQ(touches, 0) << "held at maxx is not reported";
  Input::get().fingerMove(0, px(-500, -400));
  step();
  EXPECT_EQ(obj->localPosition(), (Vec3{-200, -100, 0}));
  // The piece is now held at minx and miny in the same frame, yet the count is 1, so miny is not
  // reported either. Just one frame has run since the finger moved.
  EXPECT_EQ(touches, 1);
  Input::get().fingerUp(0);
  step();
  DragMoveBase::TouchMaxOrMinToDo.remove(id);
}

// --- pointer handling shared by both ---

TEST_F(DragTest, DraggedObjectLetsTheFingerThroughUntilShortlyAfterTheDrop) {
  GameObject* canvas = liveCanvas();
  GameObject* obj = piece(canvas, {0, 0}, {100, 100});
  obj->addComponent<DragMove>();
  auto* image = obj->getComponent<engine::Image>();
  step();

  dragFinger(px(0, 0), px(300, 0), false);
  EXPECT_FALSE(image->raycastTarget);
  Input::get().fingerUp(0);
  step();
  seconds(0.05f);
  // About 0.07 s after the lift, counting the frame for the lift itself. The check after another
  // 0.1 s, at about 0.17 s, must find the image taking touches again.
  EXPECT_FALSE(image->raycastTarget);
  seconds(0.1f);
  EXPECT_TRUE(image->raycastTarget);
}

TEST_F(DragTest, AButtonListedFirstKeepsItsTapsAndTheDragStillWorks) {
  GameObject* canvas = liveCanvas();
  GameObject* obj = piece(canvas, {0, 0}, {100, 100});
  // Added before the drag component, which is the order the test is about: the button gets the
  // tap, and the drag must still receive its own gesture.
  auto* button = obj->addComponent<engine::Button>();
  int taps = 0;
  button->clickListeners.push_back([&] { ++taps; });
  auto* drag = obj->addComponent<DragMove>();
  drag->endP = goal(canvas, {300, 0});
  drag->maxDisdance = 0.1f;
  int drops = 0;
  int id = DragMove::EndDrogToDo.add([&] { ++drops; });
  step();

  Input::get().fingerDown(0, px(0, 0));
  step();
  Input::get().fingerUp(0);
  step();
  EXPECT_EQ(taps, 1);
  // Gripped 20 right of and 10 above the centre and let go at 320, so the centre belongs at 300. A
  // piece that jumped to the finger would end at 320. The drag must not count as a tap either.
  dragFinger(px(20, 10), px(320, 10));
  EXPECT_NEAR(obj->localPosition().x, 300, 1e-3f) << "held where the finger took it, not by its centre";
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(taps, 1);
  DragMove::EndDrogToDo.remove(id);
}

// --- drop handler lists ---

TEST(DropHandlers, HandlersMayComeAndGoWhileTheyAreCalled) {
  framework::DropHandlers list;
  std::vector<std::string> calls;
  // Declared ahead of the handlers because these capture the ids by reference: the first handler
  // is written before second has its value.
  int second = 0, late = 0;
  int first = list.add([&] {
    calls.push_back("first");
    list.remove(second);
    late = list.add([&] { calls.push_back("late"); });
  });
  second = list.add([&] { calls.push_back("second"); });
  int selfRemoving = 0;
  selfRemoving = list.add([&] {
    calls.push_back("self");
    list.remove(selfRemoving);
  });
  EXPECT_NE(first, second);

  list.call();
  // The second handler is removed before its turn and must not run; the late one is added during
  // the call and has to wait for the next. The last one may remove itself while it is running.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
  calls.clear();
  // Left in the list, the first handler would add one more late handler at the next call.
  list.remove(first);
  list.call();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
  list.remove(late);
  // Removing an id that is not in the list does nothing.
  list.remove(12345);
  EXPECT_EQ(list.size(), 0u);
}

}  // namespace
