// Tweens: easing curves, completion, kill, pause, chains, and dying with their object.
// Frames are 0.25 s so that times add up exactly.
#include "engine_test_support.h"

using namespace engine_test;
using engine::Ease;
using engine::World;

namespace {

// Drives tweens frame by frame and checks the values they leave on a game object. The curve
// functions are checked first on plain numbers. The other tests share a fixture that puts a new
// object on a live canvas; each starts one or more tweens, runs a counted number of frames, then
// reads position or scale and often a completion counter. With four frames to the second, expected
// values follow from the frame count: two frames into a 1 s linear move from 0 to 100 give 50.
constexpr float kFrame = 0.25f;

struct EaseCase {
  Ease ease;
  // t may lie outside 0 to 1: the table's last two points pass -1 and 2 and expect the curve's end
  // values 0 and 1. Without clamping, OutQuad at -1 would give 1 - 2 * 2 = -3 and InCubic at 2
  // would give 8.
  float t, expected;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// EaseCase; without it a failing case is shown as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
  *os << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, CurveValue) {
  EXPECT_NEAR(engine::applyEase(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, Easing,
                         ::testing::Values(EaseCase{Ease::Linear, 0, 0}, EaseCase{Ease::Linear, 0.25f, 0.25f},
                                           EaseCase{Ease::Linear, 1, 1}, EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::OutQuad, 1, 1},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::InCubic, 0.25f, 0.015625f},
                                           EaseCase{Ease::InCubic, 1, 1}, EaseCase{Ease::InOutQuad, 0.5f, 0.5f},
                                           EaseCase{Ease::OutBounce, 1, 1}, EaseCase{Ease::OutBack, 1, 1},
                                           EaseCase{Ease::OutQuad, -1, 0}, EaseCase{Ease::InCubic, 2, 1}));

// A wiggle starts and ends at rest, swings both ways, and dies away.
TEST(DampedWave, RestsAtBothEndsAndFades) {
  EXPECT_NEAR(engine::dampedWave(0, 2), 0, 1e-5f);
  EXPECT_NEAR(engine::dampedWave(1, 2), 0, 1e-5f);
  // The numbers fit a sine of two full swings times (1 - t): at 0.125 the sine is 1 and 1 - 0.125
  // = 0.875; at 0.375 it is -1, which leaves -0.625.
  EXPECT_NEAR(engine::dampedWave(0.125f, 2), 0.875f, 1e-5f);   // first crest, up
  EXPECT_NEAR(engine::dampedWave(0.375f, 2), -0.625f, 1e-5f);  // first trough, down and smaller
}

class Tweening : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ball = addEmpty(liveCanvas(), "Ball");
  }
  float x() const { return ball->localPosition().x; }
  GameObject* ball = nullptr;
};

TEST_F(Tweening, DefaultEaseIsOutQuad) {
  engine::tween::moveLocalX(ball, 100, 1);
  frames(2, kFrame);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; a linear default would give 50 here.
  EXPECT_NEAR(x(), 75, 1e-3);
}

TEST_F(Tweening, ChosenEaseShapesTheMove) {
  engine::tween::moveLocalX(ball, 100, 1).ease(Ease::InCubic);
  frames(2, kFrame);
  EXPECT_NEAR(x(), 12.5f, 1e-3);
  // Started while the x move is still running: the two axes are separate tweens, each with its own
  // ease and clock, so y is at a quarter of 80 after one frame.
  engine::tween::moveLocalY(ball, 80, 1).ease(Ease::Linear);
  frames(1, kFrame);
  EXPECT_NEAR(ball->localPosition().y, 20, 1e-3);
}

TEST_F(Tweening, CompletesOnceAtTheTarget) {
  int done = 0;
  engine::tween::moveLocal(ball, {100, -50, 0}, 1).onComplete([&] { ++done; });
  frames(3, kFrame);
  EXPECT_EQ(done, 0);
  frames(1, kFrame);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(x(), 100, 1e-4);
  EXPECT_NEAR(ball->localPosition().y, -50, 1e-4);
  // Another whole second past the end, to show that the callback does not fire again; the count of
  // 0 below shows that a finished tween is also dropped from the list.
  frames(4, kFrame);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine::Tweens::get().count(), 0u);
}

TEST_F(Tweening, KillStopsWithoutCompleting) {
  int done = 0;
  engine::Tween t = engine::tween::moveLocalX(ball, 100, 1).ease(Ease::Linear).onComplete([&] { ++done; });
  frames(1, kFrame);
  t.kill();
  EXPECT_FALSE(t.active());
  // The killed tween had 0.75 s left, so 1.5 s would have carried it to 100 and fired the callback
  // if it were still running.
  frames(6, kFrame);
  EXPECT_NEAR(x(), 25, 1e-3);
  EXPECT_EQ(done, 0);
}

TEST_F(Tweening, KillAllOfAnObject) {
  int done = 0;
  engine::tween::moveLocalX(ball, 100, 1).onComplete([&] { ++done; });
  engine::tween::scaleTo(ball, {2, 2, 1}, 1).onComplete([&] { ++done; });
  // Both tweens are killed before their first frame, so the scale must still be exactly 1. Two
  // different kinds are used to show that the kill goes by object, not by property.
  engine::tween::killAll(ball);
  frames(6, kFrame);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(ball->localScale.x, 1);
}

TEST_F(Tweening, PauseHoldsAndResumeGoesOn) {
  int done = 0;
  engine::Tween t = engine::tween::moveLocalX(ball, 100, 1).ease(Ease::Linear).onComplete([&] { ++done; });
  frames(1, kFrame);
  t.pause();
  EXPECT_FALSE(t.isPlaying());
  // Two seconds, twice the tween's length: paused time must not count. After resuming, the two
  // frames below take it from 25 to 75, and one more completes the second of played time.
  frames(8, kFrame);
  EXPECT_NEAR(x(), 25, 1e-3);
  t.resume();
  EXPECT_TRUE(t.isPlaying());
  frames(2, kFrame);
  EXPECT_NEAR(x(), 75, 1e-3);
  EXPECT_EQ(done, 0);
  frames(1, kFrame);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweening, ThenStartsTheNextWhereTheFirstEnded) {
  std::vector<std::string> done;
  engine::Tween out = engine::tween::moveLocalX(ball, 100, 1).ease(Ease::Linear).onComplete([&] { done.push_back("out"); });
  engine::Tween back = engine::tween::moveLocalX(ball, 0, 1).ease(Ease::Linear).onComplete([&] { done.push_back("back"); });
  // Chained before any frame runs, as a tween that is not chained starts by itself and both would
  // then pull at x.
  out.then(back);
  EXPECT_FALSE(back.isPlaying()) << "the chained tween waits for its predecessor";

  frames(4, kFrame);
  EXPECT_EQ(done, (std::vector<std::string>{"out"}));
  EXPECT_NEAR(x(), 100, 1e-3) << "the next tween must not move the ball in the frame the first one finished";
  frames(3, kFrame);
  // Three quarters of the way from 100 to 0. The second tween was created while x was 0, so a
  // start value read at creation would have kept the ball at 0.
  EXPECT_NEAR(x(), 25, 1e-3);
  EXPECT_EQ(done, (std::vector<std::string>{"out"})) << "each link runs for its whole duration";
  frames(1, kFrame);
  EXPECT_EQ(done, (std::vector<std::string>{"out", "back"}));
  EXPECT_NEAR(x(), 0, 1e-3);
}

TEST_F(Tweening, DelayWaitsBeforeStartingAndReadsTheStartLate) {
  engine::tween::moveLocalX(ball, 100, 1).ease(Ease::Linear).delay(0.5f);
  frames(1, kFrame);
  ball->anchoredPosition.x = 60;  // moved by someone else before the tween starts
  frames(1, kFrame);
  EXPECT_NEAR(x(), 60, 1e-3);
  frames(2, kFrame);
  // The start is read when the 0.5 s delay is over: 60 + (100 - 60) * 0.5 = 80. Read at creation
  // it would have been 0, giving 50.
  EXPECT_NEAR(x(), 80, 1e-3);
}

TEST_F(Tweening, DiesWithItsObject) {
  int done = 0;
  engine::tween::moveLocalX(ball, 100, 1).onComplete([&] { ++done; });
  // A custom tween changes nothing on the ball itself, yet it is tied to it and has to go with it
  // too.
  engine::tween::custom(ball, 1, [](float) {}).onComplete([&] { ++done; });
  frames(1, kFrame);
  World::get().destroy(ball);
  frames(8, kFrame);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(engine::Tweens::get().count(), 0u);
}

TEST_F(Tweening, RunsOnRealTimeWhenUnscaled) {
  engine::tween::moveLocalX(ball, 100, 1).ease(Ease::Linear).unscaled();
  World::get().setTimeScale(0);
  frames(2, kFrame);
  EXPECT_NEAR(x(), 50, 1e-3);
}

TEST_F(Tweening, YoyoLoopsComeBack) {
  int done = 0;
  engine::tween::moveLocalX(ball, 100, 1).ease(Ease::Linear).loops(2, true).onComplete([&] { ++done; });
  // One and a half loops: out to 100 in four frames, then halfway back. A loop that restarted from
  // 0 would also read 50 here, so it is the check at the end, back at 0, that tells the two apart.
  frames(6, kFrame);
  EXPECT_NEAR(x(), 50, 1e-3);
  frames(2, kFrame);
  EXPECT_NEAR(x(), 0, 1e-3);
  EXPECT_EQ(done, 1);
}

}  // namespace
