/*
 * Runs the penalty rounds with two coroutines that each feed one piece of state: spotCycle moves
 * index round the spots, and keeper flips isPr as he crosses the middle. ShootBtn stops both,
 * which freezes these values at the moment of the tap, and landed judges the shot by them. A goal
 * schedules Start2 for the next round; the third shot goes to lastShotOnTheLine, after which
 * Update watches for the swipe and knockIn wins. end_ marks the level as decided.
 */
#include "levels/volume2/logic_lv166.h"

#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr int kLv166MaxSteps = 9999;
constexpr float kLv166FlightSeconds = 0.3f;

// Gives null for an index out of range as well as for an empty entry, so callers need a single
// check.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void LogicLv166::Awake() {
  // Recorded before the first flight, because ShootBtn moves shootBall and puts it back here for
  // each shot.
  if (shootBall) ballStart_ = shootBall->worldPosition();
  Start2();
}

// Starts a round, from Awake and again 1 s after a goal, and lowers the shield that ShootBtn
// raised.
void LogicLv166::Start2() {
  outcome::hideShield();
  show(shootObj, true);
  StartCoroutine(spotCycle());
  StartCoroutine(keeper());
}

void LogicLv166::paintSpots() {
  for (auto& spot : bs)
    if (spot) spot->setSprite(b_tm);
}

engine::Task LogicLv166::spotCycle() {
  // Also clears the b_bai sprite that a goal in the previous round left on its spot.
  paintSpots();
  show(b, true);
  index = 0;
  if (auto* spot = at(bs, 0)) spot->setSprite(b_red);
  for (int step = 0; step < kLv166MaxSteps; ++step) {
    co_await engine::wait(kSpotSeconds);
    if (auto* spot = at(bs, index)) spot->setSprite(b_tm);
    // Spot 5 is followed by spot 0; at 0.85 s each, a lap takes 5.1 s.
    index = (index + 1) % kSpots;
    if (auto* spot = at(bs, index)) spot->setSprite(b_red);
  }
}

engine::Task LogicLv166::keeper() {
  if (!p) co_return;
  // D is the time for half of the keeper's path: 1 s for the first shot, 0.5 s for the second and
  // 0.2 s for the third. time starts at 1 and only grows, so the division does not meet a zero.
  const float D = time < 3 ? 1.0f / static_cast<float>(time) : 0.2f;
  show(p, true);
  p->setLocalPosition({0, -60, 0});
  keeperMove_ = engine::tween::moveLocalX(p.get(), kKeeperX, D);
  isPr = true;
  co_await engine::wait(D);
  // Each sweep crosses the middle halfway through; that is when the keeper's half changes.
  for (int sweep = 0; sweep < kLv166MaxSteps; ++sweep) {
    bool towardsRight = sweep % 2 == 1;
    // A sweep covers 500 units, twice the opening move, hence 2 * D. Even sweeps go left: in the
    // second round isPr turns false 0.5 s into the first sweep.
    keeperMove_ = engine::tween::moveLocalX(p.get(), towardsRight ? kKeeperX : -kKeeperX, 2 * D);
    co_await engine::wait(D);
    isPr = towardsRight;
    co_await engine::wait(D);
  }
}

void LogicLv166::ShootBtn() {
  if (end_ || is3 || flight_.active()) return;
  // The keeper's tween runs apart from his coroutine, so both have to be stopped to hold him
  // still.
  keeperMove_.kill();
  bar_.kill();
  StopAllCoroutines();
  outcome::showShield();
  show(shootObj, false);
  if (!shootBall) return;
  shootBall->setWorldPosition(ballStart_);
  show(shootBall, true);
  engine::Vec3 spot = at(bs, index) ? at(bs, index)->gameObject()->worldPosition() : ballStart_;
  flight_ = engine::tween::moveWorld(shootBall.get(), spot, kLv166FlightSeconds).onComplete([this] { landed(); });
}

// Spots 1 and 4 are in the middle and are saved from either side. With the keeper on the right
// only the left corners, 0 and 5, score; with him on the left only 2 and 3 do.
bool LogicLv166::saved() const {
  return isPr ? (index != 0 && index != 5) : (index != 2 && index != 3);
}

void LogicLv166::landed() {
  show(shootBall, false);
  // Tested before saved(), so the third shot ends on the line wherever it was aimed.
  if (time == 3) {
    lastShotOnTheLine();
    return;
  }
  if (saved()) {
    if (auto* keeperThere = at(ps, index)) keeperThere->setActive(true);
    if (auto* caught = at(bs2, index)) caught->setActive(true);  // the ball in his gloves
    show(p, false);
    show(b, false);
    end_ = true;
    outcome::failAndRestart(*this, nullptr);
    return;
  }
  if (auto* spot = at(bs, index)) spot->setSprite(b_bai);
  if (auto* mark = at(hs, time - 1)) mark->setActive(false);
  if (auto* mark = at(ts, time - 1)) mark->setActive(true);
  outcome::playRight();
  // Start2 runs a second later, after time has gone up below, so the keeper gets the speed of the
  // next round.
  Invoke(&LogicLv166::Start2, 1);
  ++time;
}

void LogicLv166::lastShotOnTheLine() {
  if (auto* keeperThere = at(ps, index)) keeperThere->setActive(true);
  show(p, false);
  show(b, false);
  if (auto* ball = at(bs2, index)) {
    ball->setActive(true);
    StartCoroutine(wobble(ball));
  }
  // The player has to act again from here on; is3 then opens Update to the swipe and keeps
  // ShootBtn from firing another shot.
  outcome::hideShield();
  is3 = true;
  show(jdt, true);
  if (!jdtImg) return;
  bar_ = engine::tween::fillTo(jdtImg->gameObject(), 0, kLineSeconds).ease(engine::Ease::Linear).onComplete([this] {
    if (end_) return;
    end_ = true;
    StopAllCoroutines();
    outcome::failAndRestart(*this, nullptr);
  });
}

// Both ends are measured from the starting position v, so the swing does not drift. The opening 6
// units in 0.02 s match the average speed of the later 12 units in 0.04 s.
engine::Task LogicLv166::wobble(engine::GameObject* ball) {
  const engine::Vec3 v = ball->localPosition();
  const engine::Vec3 leftOf{v.x - kWobble, v.y, v.z}, rightOf{v.x + kWobble, v.y, v.z};
  engine::tween::moveLocal(ball, leftOf, 0.02f);
  for (int step = 0; step < kLv166MaxSteps; ++step) {
    co_await engine::wait(0.04f);
    engine::tween::moveLocal(ball, step % 2 == 0 ? rightOf : leftOf, 0.04f);
  }
}

void LogicLv166::d() { isDone = true; }
void LogicLv166::u() { isDone = false; }

void LogicLv166::Update(float dt) {
  if (end_ || !is3 || !isDone) return;
  swipe_.update(dt);
  if (swipe_.pressSeconds() >= 1) return;
  if (swipe_.travel() > kSwipe) knockIn(true);
  else if (swipe_.travel() < -kSwipe) knockIn(false);
}

void LogicLv166::knockIn(bool right) {
  end_ = true;
  StopAllCoroutines();
  bar_.kill();
  engine::GameObject* ball = at(bs2, index);
  if (ball) {
    // Stopping the wobble coroutine does not end the tween it last started, which would pull
    // against the move below.
    engine::tween::killAll(ball);
    bool outerRight = index == 2 || index == 3, outerLeft = index == 0 || index == 5;
    float dx, seconds;
    if (right) {
      // A ball in the corner it is pushed towards has less way to go: pushed right, the one at
      // spot 2 moves 0.2 in 0.3 s, the one at spot 0 moves 0.5 in 0.5 s.
      dx = outerRight ? 0.2f : 0.5f;
      seconds = outerRight ? 0.3f : 0.5f;
    } else {
      dx = outerLeft ? -0.2f : -0.5f;
      seconds = outerLeft || outerRight ? 0.3f : 0.5f;
    }
    engine::tween::moveWorldX(ball, ball->worldPosition().x + dx, seconds);
  }
  if (auto* mark = at(hs, 2)) mark->setActive(false);
  if (auto* mark = at(ts, 2)) mark->setActive(true);
  outcome::succeed(*this, tru.get(), 1.5f);
}

void LogicLv166::ToWin() { outcome::reportWin(); }
void LogicLv166::ToLose() { outcome::reloadLevel(); }

void LogicLv166::describe(engine::ClassBuilder<LogicLv166>& c) {
  c.field("bs", &LogicLv166::bs).required()
      .field("b_tm", &LogicLv166::b_tm).required()
      .field("b_red", &LogicLv166::b_red).required()
      .field("b_bai", &LogicLv166::b_bai).required()
      .field("b", &LogicLv166::b).required()
      .field("bs2", &LogicLv166::bs2).required()
      .field("ps", &LogicLv166::ps).required()
      .field("p", &LogicLv166::p).required()
      .field("shootObj", &LogicLv166::shootObj).required()
      .field("shootBall", &LogicLv166::shootBall).required()
      .field("hs", &LogicLv166::hs).required()
      .field("ts", &LogicLv166::ts).required()
      .field("jdt", &LogicLv166::jdt).required()
      .field("jdtImg", &LogicLv166::jdtImg).required()
      .field("tru", &LogicLv166::tru).required()
      .method("ShootBtn", &LogicLv166::ShootBtn)
      .method("d", &LogicLv166::d)
      .method("u", &LogicLv166::u)
      .method("ToWin", &LogicLv166::ToWin)
      .method("ToLose", &LogicLv166::ToLose)
      .check([](const LogicLv166& l, engine::SelfCheck& out) {
        for (auto [name, size] : {std::pair{"bs", l.bs.size()}, {"bs2", l.bs2.size()}, {"ps", l.ps.size()}})
          if (size != kSpots) out.report(name, "must list one entry for each of the 6 spots");
        if (l.hs.size() != 3 || l.ts.size() != 3) out.report("hs", "hs and ts must list one mark for each of the 3 shots");
      });
}
NOGGLE_COMPONENT(LogicLv166)

}  // namespace levels
