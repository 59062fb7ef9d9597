// Delayed calls by method name or pointer, step sequences and the game clock they run on.
#include <vector>

#include "engine/reflect.h"
#include "engine_test_support.h"

using namespace engine_test;
using engine::World;

namespace {

// Drives a live component through simulated frames, 0.1 s of real time each unless a test gives
// another length, and checks how often and in which frame its calls ran. Tests schedule work with
// Invoke or StartCoroutine, step the world with frames, then read the counters. The ring counter
// is a static outside the component, so it can still be read once the object is destroyed, and the
// fixture zeroes it before each test.
int& rings() {
  static int count = 0;
  return count;
}

// A clock whose bindable methods the tests schedule by name.
class ChimeClock : public engine::Component {
 public:
  std::vector<double> rangAt;
  void Ring() {
    ++rings();
    rangAt.push_back(World::get().gameTime());
  }
  // One run adds a ring now and leaves a second one pending, which shows whether a call made
  // during a frame's calls runs in that frame or the next.
  void RingAgainAtOnce() {
    Ring();
    Invoke("Ring", 0);
  }
  void Silence() { CancelInvoke("Ring"); }
  void Listen() { heardRingComing = IsInvoking("Ring"); }
  void Chime() { ++chimes; }  // not declared bindable: only reachable by pointer
  bool heardRingComing = false;
  int chimes = 0;
  static void describe(engine::ClassBuilder<ChimeClock>& c) {
    c.method("Ring", &ChimeClock::Ring).method("RingAgainAtOnce", &ChimeClock::RingAgainAtOnce).method("Silence", &ChimeClock::Silence)
        .method("Listen", &ChimeClock::Listen);
  }
};
NOGGLE_COMPONENT(ChimeClock)

engine::Task countFrames(int* count) {
  for (;;) {
    // Counts before its wait, so starting the sequence already gives 1 and each later frame adds
    // one.
    ++*count;
    co_await engine::nextFrame();
  }
}

engine::Task countSeconds(int* count, float seconds) {
  for (;;) {
    // Waits before it counts, so the number is that of completed waits and is still 0 right after
    // the start.
    co_await engine::wait(seconds);
    ++*count;
  }
}

class Scheduler : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    rings() = 0;
    GameObject* obj = goLive(std::make_unique<GameObject>("Clock"));
    clock = obj->addComponent<ChimeClock>();
  }
  ChimeClock* clock = nullptr;
};

struct DelayCase {
  float timeScale;
  float delay;
  // Number of the frame in which the ring happens, counted from 1: the test runs one frame fewer,
  // expects silence, then runs that last frame.
  int framesBeforeRing;  // of 0.1 s real time
};

void PrintTo(const DelayCase& c, std::ostream* os) {
  *os << "delay " << c.delay << " s at time scale " << c.timeScale;
}

class InvokeDelay : public Scheduler, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(InvokeDelay, RingsOnceAfterTheDelayInGameSeconds) {
  World::get().setTimeScale(GetParam().timeScale);
  clock->Invoke("Ring", GetParam().delay);
  EXPECT_TRUE(clock->IsInvoking("Ring"));
  frames(GetParam().framesBeforeRing - 1);
  EXPECT_EQ(rings(), 0);
  frames(1);
  EXPECT_EQ(rings(), 1);
  EXPECT_FALSE(clock->IsInvoking("Ring"));
  frames(10);
  EXPECT_EQ(rings(), 1);
}

// A frame advances game time by 0.1 s times the scale. For 0.25 s at full speed the clock passes
// 0.1 and 0.2, so the third frame rings; at half speed it gains 0.05 a frame and needs five. At
// double speed 1.0 s takes five frames of 0.2. Zero and negative delays both ring in the very next
// frame.
INSTANTIATE_TEST_SUITE_P(Delays, InvokeDelay,
                         ::testing::Values(DelayCase{1, 0.25f, 3}, DelayCase{1, 1.0f, 10}, DelayCase{0.5f, 0.25f, 5},
                                           DelayCase{2, 1.0f, 5}, DelayCase{1, 0, 1}, DelayCase{1, -3, 1}));

TEST_F(Scheduler, ZeroDelayNeverRunsInsideTheCallThatScheduledIt) {
  clock->Invoke("Ring", 0);
  EXPECT_EQ(rings(), 0);
  frames(1);
  EXPECT_EQ(rings(), 1);

  clock->Invoke("RingAgainAtOnce", 0);
  frames(1);
  EXPECT_EQ(rings(), 2) << "the call scheduled from inside a delayed call waits for the next frame";
  frames(1);
  EXPECT_EQ(rings(), 3);
}

TEST_F(Scheduler, SameTimeCallsRunInTheOrderTheyWereMade) {
  clock->Invoke("Ring", 0.2f);
  clock->Invoke("Silence", 0.2f);
  frames(5);
  EXPECT_EQ(rings(), 1) << "Ring ran before Silence";
}

TEST_F(Scheduler, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
  // The two calls of the previous test in reverse order. A frame that gathered its due calls and
  // ran them without looking again would still ring here.
  clock->Invoke("Silence", 0.2f);
  clock->Invoke("Ring", 0.2f);
  frames(5);
  EXPECT_EQ(rings(), 0) << "Silence ran first in that frame and cancelled the ring";
}

TEST_F(Scheduler, CallOfTheSameFrameThatHasNotRunYetIsStillInvoking) {
  clock->Invoke("Listen", 0.2f);
  clock->Invoke("Ring", 0.2f);
  frames(2);
  EXPECT_TRUE(clock->heardRingComing);
  EXPECT_EQ(rings(), 1);
}

TEST_F(Scheduler, CancelInvokeByNameOrAll) {
  clock->Invoke("Ring", 0.2f);
  clock->Invoke("Silence", 0.2f);
  clock->CancelInvoke("Silence");
  EXPECT_TRUE(clock->IsInvoking("Ring"));
  EXPECT_FALSE(clock->IsInvoking("Silence"));
  frames(3);
  EXPECT_EQ(rings(), 1);

  clock->Invoke("Ring", 0.2f);
  clock->Invoke("RingAgainAtOnce", 0.2f);
  clock->CancelInvoke();
  EXPECT_FALSE(clock->IsInvoking(""));
  frames(5);
  EXPECT_EQ(rings(), 1);
}

TEST_F(Scheduler, CallByPointerIsTheSameCallAsByName) {
  clock->Invoke(&ChimeClock::Ring, 0.2f);
  EXPECT_TRUE(clock->IsInvoking("Ring")) << "a declared method scheduled by pointer is seen by its name";
  clock->CancelInvoke("Ring");
  EXPECT_FALSE(clock->IsInvoking(&ChimeClock::Ring));

  clock->Invoke("Ring", 0.2f);
  EXPECT_TRUE(clock->IsInvoking(&ChimeClock::Ring));
  EXPECT_FALSE(clock->IsInvoking(&ChimeClock::Silence));
  clock->Invoke(&ChimeClock::Silence, 0.4f);
  clock->CancelInvoke(&ChimeClock::Silence);
  frames(5);
  EXPECT_EQ(rings(), 1);
  EXPECT_FALSE(clock->IsInvoking(""));
}

TEST_F(Scheduler, MethodNotDeclaredBindableStillRunsByPointer) {
  clock->Invoke(&ChimeClock::Chime, 0.2f);
  EXPECT_TRUE(clock->IsInvoking(&ChimeClock::Chime));
  EXPECT_FALSE(clock->IsInvoking("Ring"));
  frames(2);
  EXPECT_EQ(clock->chimes, 1);
  clock->Invoke(&ChimeClock::Chime, 0.2f);
  clock->CancelInvoke(&ChimeClock::Chime);
  frames(3);
  EXPECT_EQ(clock->chimes, 1);
}

TEST_F(Scheduler, UnknownNameIsReportedOnceWhenScheduled) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it is taken out again before the checks, where a
  // failed ASSERT would leave the function early.
  engine::log::setSink([&](const std::string& line) { lines.push_back(line); });
  clock->Invoke("Rnig", 0.2f);
  clock->Invoke("Rnig", 0.2f);
  engine::log::setSink(nullptr);
  EXPECT_FALSE(clock->IsInvoking(""));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("ChimeClock.Rnig"), std::string::npos) << lines[0];
}

TEST_F(Scheduler, DelayedCallsDieWithTheirObject) {
  clock->Invoke("Ring", 0.2f);
  World::get().destroy(clock->gameObject());
  frames(5);
  EXPECT_EQ(rings(), 0);
}

TEST_F(Scheduler, TimeScaleZeroHoldsCallsSequencesAndTweens) {
  GameObject* obj = clock->gameObject();
  int waits = 0;
  clock->Invoke("Ring", 0.2f);
  clock->StartCoroutine(countSeconds(&waits, 0.2f));
  bool moved = false;
  engine::tween::moveLocalX(obj, 100, 0.5f).ease(engine::Ease::Linear).onComplete([&] { moved = true; });

  // Twenty frames are 2 s of real time, far past all three delays, and none of it may be made up
  // later. Back at full speed two frames give 0.2 s: the ring and the wait are due, and the linear
  // tween stands at 0.2 / 0.5 * 100 = 40.
  World::get().setTimeScale(0);
  frames(20);
  EXPECT_EQ(rings(), 0);
  EXPECT_EQ(waits, 0);
  EXPECT_FLOAT_EQ(obj->localPosition().x, 0);
  EXPECT_DOUBLE_EQ(World::get().gameTime(), 0);

  World::get().setTimeScale(1);
  frames(2);
  EXPECT_EQ(rings(), 1);
  EXPECT_EQ(waits, 1);
  EXPECT_NEAR(obj->localPosition().x, 40, 1e-3);
  frames(3);
  EXPECT_TRUE(moved);
}

TEST_F(Scheduler, StepSequenceWaitsInGameSeconds) {
  int waits = 0;
  clock->StartCoroutine(countSeconds(&waits, 0.25f));
  // Steps of 0.125 s add up exactly in binary, so two of them hit 0.25 s without rounding. At half
  // speed a step is worth 0.0625 s: three give 0.1875 and fall short, the fourth completes the
  // second wait.
  frames(1, 0.125f);
  EXPECT_EQ(waits, 0);
  frames(1, 0.125f);
  EXPECT_EQ(waits, 1);
  World::get().setTimeScale(0.5f);
  frames(3, 0.125f);
  EXPECT_EQ(waits, 1);
  frames(1, 0.125f);
  EXPECT_EQ(waits, 2);
}

TEST_F(Scheduler, StepSequenceStopsWhenItsObjectIsDeactivated) {
  int ticks = 0;
  clock->StartCoroutine(countFrames(&ticks));
  EXPECT_EQ(ticks, 1) << "a sequence runs to its first wait at once";
  frames(2);
  EXPECT_EQ(ticks, 3);

  clock->gameObject()->setActive(false);
  frames(3);
  clock->gameObject()->setActive(true);
  frames(3);
  EXPECT_EQ(ticks, 3) << "a stopped sequence does not resume when the object comes back";
}

TEST_F(Scheduler, StepSequenceStopsWhenItsParentIsDeactivated) {
  GameObject* room = goLive(std::make_unique<GameObject>("Room"));
  auto* chime = addEmpty(room, "Chime")->addComponent<ChimeClock>();
  int ticks = 0;
  chime->StartCoroutine(countFrames(&ticks));
  room->setActive(false);
  frames(3);
  EXPECT_EQ(ticks, 1);
}

TEST_F(Scheduler, StepSequenceStopsWithItsObject) {
  int ticks = 0;
  clock->StartCoroutine(countFrames(&ticks));
  World::get().destroy(clock->gameObject());
  // The count is taken after the frame that follows destroy, so the test does not fix whether the
  // sequence still takes a step in it.
  frames(1);
  int atDestruction = ticks;
  frames(3);
  EXPECT_EQ(ticks, atDestruction);
}

TEST_F(Scheduler, StopAllCoroutines) {
  int ticks = 0;
  clock->StartCoroutine(countFrames(&ticks));
  clock->StopAllCoroutines();
  frames(3);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
