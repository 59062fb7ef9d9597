// The canned motion effects: jitter, frame loop, pulse, twinkle, pop-and-fade and spin, timed on game
// frames of 1/64 s (or the game's 1/60 s where the frame length is the point).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "framework/motion/fading_self.h"
#include "framework/motion/fps_act_tool.h"
#include "framework/motion/gui_big_small_change.h"
#include "framework/motion/image_fade_tool.h"
#include "framework/motion/shake.h"
#include "framework/motion/ui_zhuan_quan_tool.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;

// A power of two is exact in binary, so frame times add up without rounding: 0.25 s is exactly 16
// frames.
constexpr float kFrame = 1.0f / 64;

// Gives each test a freshly reset world with one canvas. The world owns the canvas and the
// pictures, so the raw pointers here last only until the reset in TearDown.
class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    World::get().reset();
    World::get().setScreenSize(1080, 1920);
    // A fixed seed makes the jitter and the random pauses repeat from run to run.
    engine::platform::seedRandom(7);
    auto root = std::make_unique<GameObject>("Canvas");
    root->addComponent<engine::Canvas>();
    canvas = root.get();
    World::get().addRootToActiveScene(std::move(root));
  }
  void TearDown() override { World::get().reset(); }

  // An inactive picture under the canvas; the test adds its effect, then shows it.
  GameObject* picture(Vec3 scale = {1, 1, 1}) {
    auto obj = std::make_unique<GameObject>("Picture");
    obj->anchoredPosition = {120, -300};
    obj->sizeDelta = {200, 200};
    obj->localScale = scale;
    // Off until the test shows it, so an effect's fields are set before its first showing.
    obj->setActive(false);
    obj->addComponent<engine::Image>();
    return canvas->addChild(std::move(obj));
  }
  static void runFor(float seconds, float frame = kFrame) {
    // Rounds to the nearest whole frame. At 1/64 s, 0.2 s is 12.8 frames and runs 13, while 0.6 s
    // is 38.4 and runs 38, or about 0.594 s.
    int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) World::get().step(frame);
  }
  // Game time, not wall time: it stands still while the time scale is 0.
  static double now() { return World::get().gameTime(); }
  static float alpha(GameObject* obj) { return obj->getComponent<engine::Image>()->color.a; }
  static float scale(GameObject* obj) { return obj->localScale.x; }

  GameObject* canvas = nullptr;
};

// --- Shake ---

TEST_F(MotionTest, DefaultShakeJittersEightTimesWithinItsRateAndEndsWhereItBegan) {
  GameObject* card = picture();
  card->setActive(true);
  auto* shake = card->addComponent<framework::Shake>();
  Vec3 home = card->worldPosition();
  float rate = shake->shakeRate.x;

  shake->ShakeAct();
  // ShakeAct moves the card at once, so the first offset is taken before any frame has run.
  std::vector<Vec3> offsets{card->worldPosition()};
  double endedAt = -1;
  while (now() < 1.0) {
    World::get().step(1.0f / 60);
    Vec3 p = card->worldPosition();
    // Tested before the next line so that the return home sets endedAt and is not itself counted
    // as an offset.
    if (endedAt < 0 && p == home) endedAt = now();
    if (endedAt < 0 && !(p == offsets.back())) offsets.push_back(p);
  }
  // Eight places over 0.56 s, 0.07 s each, counting the one taken before the first frame.
  EXPECT_EQ(offsets.size(), 8u);
  for (Vec3 p : offsets) {
    EXPECT_LE(std::abs(p.x - home.x), rate + 1e-6f);
    EXPECT_LE(std::abs(p.y - home.y), rate + 1e-6f);
    // No jitter may land on the resting place, since the loop above would take that for the end.
    EXPECT_GT(Vec3::distance(p, home), 0);
  }
  EXPECT_GE(endedAt, 0.56 - 1e-6);
  // The end can show only on a frame. At 60 frames a second the 33rd falls at 0.55 s and the 34th
  // at about 0.567 s, so up to one frame of lateness is allowed.
  EXPECT_LT(endedAt, 0.56 + 1.0 / 60);
  EXPECT_EQ(card->worldPosition(), home);
}

TEST_F(MotionTest, ShakeAgainMidwayOrHiddenMidwayKeepsTheRestingPlace) {
  GameObject* card = picture();
  card->setActive(true);
  auto* shake = card->addComponent<framework::Shake>();
  Vec3 home = card->worldPosition();

  shake->ShakeAct();
  runFor(0.2f);
  // The first shake is still running and the card is off its place, so taking the current position
  // as home would leave it displaced for good.
  shake->ShakeAct();
  runFor(0.6f);
  EXPECT_EQ(card->worldPosition(), home) << "the second shake started from the first one's resting place";

  shake->ShakeAct();
  runFor(0.1f);
  card->setActive(false);
  // Checked with no frame in between: hiding itself must put the card back.
  EXPECT_EQ(card->worldPosition(), home);
  card->setActive(true);
  runFor(0.6f);
  EXPECT_EQ(card->worldPosition(), home) << "the hidden shake does not come back";
}

TEST_F(MotionTest, ShakeHoldsWhileGameTimeStandsStill) {
  GameObject* card = picture();
  card->setActive(true);
  auto* shake = card->addComponent<framework::Shake>();
  Vec3 home = card->worldPosition();
  shake->ShakeAct();
  Vec3 first = card->worldPosition();
  World::get().setTimeScale(0);
  // Frames still run here, but each adds no game time, so the shake may not advance.
  runFor(1.0f);
  EXPECT_EQ(card->worldPosition(), first);
  World::get().setTimeScale(1);
  // About 0.594 s, enough for a whole shake of 0.56 s, as none of it was used up during the stop.
  runFor(0.6f);
  EXPECT_EQ(card->worldPosition(), home);
}

// --- FpsActTool ---

std::vector<engine::SpriteRef> frameSprites() { return {{"walk0", nullptr}, {"walk1", nullptr}, {"walk2", nullptr}}; }

TEST_F(MotionTest, FrameLoopShowsEachSpriteForItsTimeAndStartsOverOnReactivation) {
  GameObject* dog = picture();
  auto* loop = dog->addComponent<framework::FpsActTool>();
  loop->sprites = frameSprites();
  loop->perImgTime = 0.25f;
  auto shown = [&] { return dog->getComponent<engine::Image>()->sprite.name; };

  dog->setActive(true);
  // Read before any frame has run: showing the object puts up the first sprite at once.
  std::vector<std::string> seen{shown()};
  for (int i = 0; i < 4; ++i) {
    runFor(0.25f);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"walk0", "walk1", "walk2", "walk0", "walk1"}));

  // 60 s holds 240 sprite times of 0.25 s, a multiple of the 3 sprites, so the loop must be back
  // on the same one. Any drift would show as another name.
  runFor(60.0f);
  EXPECT_EQ(shown(), "walk1") << "still on the beat a minute later";

  dog->setActive(false);
  runFor(0.5f);
  EXPECT_EQ(shown(), "walk1") << "stands still while hidden";
  dog->setActive(true);
  EXPECT_EQ(shown(), "walk0");
}

TEST_F(MotionTest, CompactCopyDoesNotAnimate) {
  GameObject* dog = picture();
  auto* loop = dog->addComponent<framework::FpsActTool>();
  loop->sprites = frameSprites();
  // With isCt set not even the first sprite is put up; the image keeps the one it was built with.
  loop->isCt = true;
  dog->setActive(true);
  runFor(1.0f);
  EXPECT_EQ(dog->getComponent<engine::Image>()->sprite.name, "");
}

// --- GUIBigSmallChange ---

TEST_F(MotionTest, PlainPulseMovesBetweenItsSizesEveryQuarterPeriod) {
  GameObject* star = picture();
  auto* pulse = star->addComponent<framework::GUIBigSmallChange>();
  // With a period of 1 each move takes 0.25 s, reaching size1 at the end of odd quarters and size2
  // at the end of even ones.
  pulse->interval = 1;
  pulse->size1 = 1.5f;
  pulse->size2 = 0.5f;
  star->setActive(true);

  // Each move ends on its size a quarter period after it began; sample just before the next move starts.
  for (int quarter = 1; quarter <= 8; ++quarter) {
    // 15 of the quarter's 16 frames; the last one runs after the sample. The tolerance covers the
    // small part of the move still to go.
    runFor(0.25f - kFrame);
    EXPECT_NEAR(scale(star), quarter % 2 ? 1.5f : 0.5f, 0.02f) << "quarter " << quarter;
    runFor(kFrame);
  }
  // The loop has used 2 s, so this stops one frame short of 20 s. That is the end of quarter 80,
  // an even one, hence size2.
  runFor(20.0f - 2.0f - kFrame);
  EXPECT_NEAR(scale(star), 0.5f, 0.02f) << "twenty pulses later the beat has not drifted";
}

struct AttentionCase {
  bool slowBreathsOnly;
  std::vector<std::pair<float, float>> peaks;  // (time, scale) at the top of each beat
};

// Combines the world and picture helpers of MotionTest with a pattern supplied as the parameter.
class AttentionPattern : public MotionTest, public ::testing::WithParamInterface<AttentionCase> {};

TEST_P(AttentionPattern, BeatsAndBreathsFollowTheirTimes) {
  GameObject* bang = picture();
  auto* pulse = bang->addComponent<framework::GUIBigSmallChange>();
  pulse->isTanHao = true;
  pulse->isCtDp = GetParam().slowBreathsOnly;
  bang->setActive(true);
  // Tracks the scale on the frames between the sampled points too, so an overshoot there is caught
  // at the end.
  float largest = 0;
  for (auto [at, expected] : GetParam().peaks) {
    // The small margin absorbs float rounding in the times. For the peak at 0.2 s the loop stops
    // after 12 frames, at 0.1875 s.
    while (now() < at - kFrame - 1e-6) {  // the last frame before the next move starts
      World::get().step(kFrame);
      largest = std::max(largest, scale(bang));
    }
    EXPECT_NEAR(scale(bang), expected, 0.01f) << "at " << at << " s";
  }
  EXPECT_LE(largest, GetParam().slowBreathsOnly ? 1.1f + 1e-4f : 1.2f + 1e-4f);
}

// A quick beat is four moves of 0.2 s and a breath pair four moves of 1.25 s, so the first pattern
// repeats after 0.8 + 5 = 5.8 s. In the second, 1.03 at 0.2 s shows that the quick beat is absent
// and that the move starts fast: a straight line would have reached only about 1.015 by the
// sampled frame.
INSTANTIATE_TEST_SUITE_P(
    Steps, AttentionPattern,
    ::testing::Values(
        // quick double beat 0..0.8, slow double breath 0.8..5.8, quick beat again from 5.8
        AttentionCase{false, {{0.2f, 1.2f}, {0.4f, 1}, {0.6f, 1.2f}, {0.8f, 1}, {2.05f, 1.1f}, {3.3f, 1},
                              {4.55f, 1.1f}, {5.8f, 1}, {6.0f, 1.2f}, {6.6f, 1}, {7.85f, 1.1f}}},
        // slow breaths back to back, 5 s apart
        AttentionCase{true, {{0.2f, 1.03f}, {1.25f, 1.1f}, {2.5f, 1}, {3.75f, 1.1f}, {5.0f, 1}, {6.25f, 1.1f}}}));

TEST_F(MotionTest, PulseStopsWhileHiddenAndStartsOverWhenShownAgain) {
  GameObject* bang = picture();
  auto* pulse = bang->addComponent<framework::GUIBigSmallChange>();
  pulse->isTanHao = true;
  bang->setActive(true);
  // Stops partway through the first 0.2 s move, so the scale is between its two sizes when the
  // object is hidden.
  runFor(0.1f);
  bang->setActive(false);
  float frozen = scale(bang);
  runFor(1.0f);
  EXPECT_EQ(scale(bang), frozen);
  bang->setActive(true);
  // No frame has run since the showing, so the reset must happen on activation.
  EXPECT_EQ(scale(bang), 1) << "the pattern starts from its resting size";
  runFor(0.2f - kFrame);
  EXPECT_NEAR(scale(bang), 1.2f, 0.01f);
}

// --- ImageFadeTool ---

TEST_F(MotionTest, TwinkleWaitsThenFadesBackAndForthEachOneTime) {
  GameObject* glint = picture();
  // A tint and alpha unlike the expected white, so the check below proves that the showing sets
  // all four channels.
  glint->getComponent<engine::Image>()->color = {0.2f, 0.4f, 0.6f, 0.7f};
  auto* fade = glint->addComponent<framework::ImageFadeTool>();
  fade->dleTime = 0.5f;
  fade->oneTime = 1;
  fade->oriFade = 1;
  fade->endFade = 0.2f;
  glint->setActive(true);
  engine::Color c = glint->getComponent<engine::Image>()->color;
  EXPECT_EQ(c.r + c.g + c.b + c.a, 4) << "white at oriFade";

  // 31 frames, one short of the wait. The samples below are 64 frames apart, so each also lands on
  // the last frame before the next fade.
  runFor(0.5f - kFrame);  // sampled on the last frame before each fade begins
  EXPECT_NEAR(alpha(glint), 1, 0.02f);
  float expected[] = {0.2f, 1, 0.2f, 1};
  for (float a : expected) {
    runFor(1.0f);
    EXPECT_NEAR(alpha(glint), a, 0.02f) << "at " << now() << " s";
  }
}

TEST_F(MotionTest, TwinkleWithRandomPausesRestsBetweenOneAndTwoSeconds) {
  GameObject* glint = picture();
  auto* fade = glint->addComponent<framework::ImageFadeTool>();
  fade->oneTime = 0.5f;
  fade->oriFade = 1;
  fade->endFade = 0;
  fade->needDelay = true;
  glint->setActive(true);

  // Times at which a fade-out begins (the alpha leaves 1).
  std::vector<double> starts;
  // Starts as resting so that the first drop in alpha counts. After that a start is recorded only
  // on the change from resting to fading, not on each frame of the fade.
  bool resting = true;
  // Gaps of at most 3 s leave room for well over six starts in 30 s.
  while (now() < 30) {
    World::get().step(kFrame);
    bool nowResting = alpha(glint) > 1 - 1e-4f;
    if (resting && !nowResting) starts.push_back(now());
    resting = nowResting;
  }
  ASSERT_GE(starts.size(), 6u);
  EXPECT_LE(starts[0], 1 + 2 * kFrame) << "first twinkle within the first second";
  for (size_t k = 1; k < starts.size(); ++k) {
    double gap = starts[k] - starts[k - 1];  // out, then back with a pause of 1..2 s, then one more oneTime
    // The parts add up to 2 s at the shortest pause and 3 s at the longest. Both starts are seen
    // only on frames, so two frames of slack are given either way.
    EXPECT_GE(gap, 0.5 + 1 + 0.5 - 2 * kFrame);
    EXPECT_LE(gap, 0.5 + 2 + 0.5 + 2 * kFrame);
  }
}

// --- FadingSelf ---

TEST_F(MotionTest, FailureMarkPopsInFadesOutHidesAfterOneSecondAndReplaysFromScaleZero) {
  GameObject* mark = picture({2, 2, 1});
  mark->getComponent<engine::Image>()->color = {1, 0, 0, 0.5f};
  auto* effect = mark->addComponent<framework::FadingSelf>();
  // A value the showing must overwrite; the check below expects 0.5.
  effect->fadingTime = 3;

  mark->setActive(true);
  EXPECT_EQ(scale(mark), 0);
  EXPECT_EQ(alpha(mark), 1);
  EXPECT_EQ(effect->fadingTime, 0.5f) << "set back on every showing";
  // The pop takes the first 0.5 s with alpha held at 1, and the fade takes the next 0.5 s.
  runFor(0.5f);
  EXPECT_NEAR(scale(mark), 2, 1e-4f);
  EXPECT_EQ(alpha(mark), 1);
  runFor(0.25f);
  // Wide bounds: they ask only that the fade is under way at its midpoint, not which curve it
  // follows.
  EXPECT_GT(alpha(mark), 0.05f);
  EXPECT_LT(alpha(mark), 0.95f);
  runFor(0.25f);
  EXPECT_FALSE(mark->activeSelf()) << "hidden after 1 s";

  mark->setActive(true);
  // 19 frames, so the mark is hidden in the middle of its pop, at a scale below its authored 2.
  runFor(0.3f);
  mark->setActive(false);  // a second wrong tap while it shows
  mark->setActive(true);
  EXPECT_EQ(scale(mark), 0) << "replays from nothing";
  EXPECT_EQ(alpha(mark), 1);
  // 58 frames, which with the 19 before makes about 1.2 s since the earlier showing. Had its fade
  // survived, the mark would be hidden by now.
  runFor(0.9f);
  EXPECT_TRUE(mark->activeSelf()) << "the earlier showing's fade no longer counts";
  // 6 more frames bring this showing to 64, exactly 1 s.
  runFor(0.1f);
  EXPECT_FALSE(mark->activeSelf());
  // Remembering the scale anew on each showing would have picked up the partly popped size
  // instead.
  EXPECT_NEAR(scale(mark), 2, 1e-4f) << "pops to the scale it had when first shown";
}

// One choice of the two flags, with the scale expected right on showing and whether the mark is
// still active after 2 s.
struct FadingCase {
  bool big, fading;
  float scaleAtStart;
  bool shownAfterTwoSeconds;
};

class FadingChoices : public MotionTest, public ::testing::WithParamInterface<FadingCase> {};

TEST_P(FadingChoices, PopAndFadeEachOnlyWhenAsked) {
  GameObject* mark = picture({1.5f, 1.5f, 1});
  auto* effect = mark->addComponent<framework::FadingSelf>();
  effect->isNeedBig = GetParam().big;
  effect->isNeedFading = GetParam().fading;
  mark->setActive(true);
  EXPECT_EQ(scale(mark), GetParam().scaleAtStart);
  // Long enough for a pop and a fade one after the other, so what is left is the final state.
  runFor(2.0f);
  EXPECT_EQ(mark->activeSelf(), GetParam().shownAfterTwoSeconds);
  // Holds for the hidden mark as well: fading out must leave the scale alone.
  EXPECT_NEAR(scale(mark), 1.5f, 1e-4f);
}

// Both flags on is the default and is covered by the failure mark test above.
INSTANTIATE_TEST_SUITE_P(Flags, FadingChoices,
                         ::testing::Values(FadingCase{true, false, 0, true}, FadingCase{false, true, 1.5f, false},
                                           FadingCase{false, false, 1.5f, true}));

TEST_F(MotionTest, FadeOnlyHidesAfterHalfASecond) {
  GameObject* mark = picture();
  mark->addComponent<framework::FadingSelf>()->isNeedBig = false;
  mark->setActive(true);
  // Without the pop the fade begins at once, so the mark goes after 0.5 s instead of 1 s. 31
  // frames leave it showing and the 32nd hides it.
  runFor(0.5f - kFrame);
  EXPECT_TRUE(mark->activeSelf());
  runFor(kFrame);
  EXPECT_FALSE(mark->activeSelf());
}

// --- UIZhuanQuanTool ---

TEST_F(MotionTest, SpinOfHalfATurnPerSecondTurnsHalfACircleASecondOnGameTime) {
  GameObject* wheel = picture();
  wheel->localEuler = {10, 180, 30};
  wheel->addComponent<framework::UIZhuanQuanTool>()->perSecond = 0.5f;
  wheel->setActive(true);
  runFor(1.0f, 1.0f / 60);
  // 0.5 turns a second is 180 degrees, so z goes from 30 to 210. The tolerance covers the rounding
  // of sixty small steps.
  EXPECT_NEAR(wheel->localEuler.z, 210, 1e-2f);
  // Compared exactly, because the spin must not touch x and y at all.
  EXPECT_EQ(wheel->localEuler.x, 10);
  EXPECT_EQ(wheel->localEuler.y, 180);

  World::get().setTimeScale(0);
  runFor(1.0f, 1.0f / 60);
  EXPECT_NEAR(wheel->localEuler.z, 210, 1e-2f) << "a stopped game holds the spin";
}

}  // namespace
