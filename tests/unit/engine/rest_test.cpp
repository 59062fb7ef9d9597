// What lets the window rest between frames and what wakes it: the next scheduled moment in real seconds, the
// tweens that move, and whether the laid-out picture differs from the one last drawn.
#include <SDL.h>

#include <cmath>
#include <limits>

#include "engine/reflect.h"
#include "engine/render.h"
#include "engine_test_support.h"

using namespace engine_test;
using engine::World;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

class Alarm : public engine::Component {
 public:
  void Ring() {}
  static void describe(engine::ClassBuilder<Alarm>& c) { c.method("Ring", &Alarm::Ring); }
};
NOGGLE_COMPONENT(Alarm)

engine::Task pollEvery(float seconds, bool unscaled) {
  for (;;) co_await (unscaled ? engine::waitUnscaled(seconds) : engine::wait(seconds));
}

class Rest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GameObject* obj = goLive(std::make_unique<GameObject>("Clock"));
    alarm = obj->addComponent<Alarm>();
    frames(1);  // the clock has started: nothing is left for the next frame
  }
  Alarm* alarm = nullptr;
};

TEST_F(Rest, NothingScheduledLetsTheWindowRestAndANewComponentWakesItForItsStart) {
  EXPECT_EQ(World::get().secondsUntilDue(), kNever);
  goLive(std::make_unique<GameObject>("Newcomer"))->addComponent<Alarm>();
  EXPECT_EQ(World::get().secondsUntilDue(), 0);
  frames(1);
  EXPECT_EQ(World::get().secondsUntilDue(), kNever);
}

struct DueCase {
  float timeScale;
  bool unscaledPoll;  // a step sequence on real time instead of a delayed call on game time
  double expectedLeft;  // real seconds, once 0.2 s have passed
};

class NextDue : public Rest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(NextDue, IsCountedInRealSecondsFromTheGameClock) {
  World::get().setTimeScale(GetParam().timeScale);
  if (GetParam().unscaledPoll) alarm->StartCoroutine(pollEvery(5, true));
  else alarm->Invoke("Ring", 0.8f);
  frames(2);  // 0.2 s of real time pass
  if (std::isinf(GetParam().expectedLeft)) EXPECT_EQ(World::get().secondsUntilDue(), kNever);
  else EXPECT_NEAR(World::get().secondsUntilDue(), GetParam().expectedLeft, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextDue,
                         ::testing::Values(DueCase{1, false, 0.6},     // full speed
                                           DueCase{0.5f, false, 1.4},  // 0.7 game seconds left, at half speed
                                           DueCase{0, false, kNever},  // a stopped game holds its calls
                                           DueCase{0, true, 4.8}));    // the ad poll runs on regardless

TEST_F(Rest, DueCallsAskForTheNextFrameUntilTheyRun) {
  alarm->Invoke("Ring", 0.05f);
  frames(1, 0.04f);
  EXPECT_NEAR(World::get().secondsUntilDue(), 0.01, 1e-4);
  frames(1, 0.02f);
  EXPECT_EQ(World::get().secondsUntilDue(), kNever);
}

TEST_F(Rest, TweensMoveUnlessPausedDelayedOrHeldByAStoppedGame) {
  auto& tweens = engine::Tweens::get();
  GameObject* canvas = liveCanvas();
  GameObject* box = addBox(canvas, "Box", {0, 0}, {100, 100});
  EXPECT_EQ(tweens.secondsUntilMoving(1), kNever);
  engine::Tween slide = engine::tween::moveLocalX(box, 300, 1);
  EXPECT_EQ(tweens.secondsUntilMoving(1), 0);
  EXPECT_EQ(tweens.secondsUntilMoving(0), kNever);
  slide.pause();
  EXPECT_EQ(tweens.secondsUntilMoving(1), kNever);
  slide.kill();
  engine::tween::fadeTo(box, 0, 1).delay(0.6f);
  EXPECT_NEAR(tweens.secondsUntilMoving(2), 0.3, 1e-6);
  engine::tween::scaleTo(box, {2, 2, 1}, 1).unscaled();
  EXPECT_EQ(tweens.secondsUntilMoving(0), 0);
}

// The software renderer on a surface, as the headless backend draws.
class Picture : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(sdl_) << SDL_GetError();
    World::get().setScreenSize(108, 192);
    renderer_ = std::make_unique<engine::Renderer>(sdl_);
    renderer_->setViewport({0, 0, 108, 192});
    canvas = liveCanvas();
    box = addBox(canvas, "Box", {0, 0}, {300, 300});
  }
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    WorldTest::TearDown();
  }
  // Lays the frame out, reports whether it was new, and draws it as the window would.
  bool newPicture() {
    bool changed = renderer_->prepareFrame();
    if (changed) renderer_->drawPrepared();
    return changed;
  }
  GameObject* canvas = nullptr;
  GameObject* box = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

TEST_F(Picture, IsNewOnlyWhenSomethingOnScreenChanged) {
  EXPECT_TRUE(newPicture());
  EXPECT_FALSE(newPicture());
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  auto* image = box->getComponent<engine::Image>();
  const Change changes[] = {
      {"moved", [&] { box->anchoredPosition = {40, 0}; }},
      {"recoloured", [&] { image->color = engine::Color::fromHex(0x3366FF); }},
      {"half filled", [&] {
         image->type = engine::ImageType::Filled;
         image->fillAmount = 0.5f;
       }},
      {"turned", [&] { box->localEuler = {0, 0, 30}; }},
      {"hidden", [&] { box->setActive(false); }},
      {"a new box", [&] { addBox(canvas, "Second", {0, 200}, {100, 100}); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    EXPECT_TRUE(newPicture());
    EXPECT_FALSE(newPicture());
  }
}

TEST_F(Picture, ALaidOutFrameThatWasNotDrawnStaysNew) {
  EXPECT_TRUE(renderer_->prepareFrame());
  EXPECT_TRUE(renderer_->prepareFrame());
  renderer_->drawPrepared();
  EXPECT_FALSE(renderer_->prepareFrame());
}

}  // namespace
