#include "levels/volume1/logic_lv131.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLiftY = 120;
constexpr float kLv131LiftSeconds = 0.5f;
constexpr float kPlaceWidth = 280;  // between two cup places
constexpr float kArcHeight = 100;   // a cup moving right arcs up by this per place, one moving left dips down
constexpr float kSwapWait = 0.01f;
constexpr int kFastest = 10;
constexpr float kRubReach = 0.2f;     // world units around the 0 that rub it
constexpr float kRubToErase = 3.0f;   // world units of rubbing that take the 0 off
const engine::Vec3 kNoPointer{999, 999, 999};

// The four exchanges of each round, as pairs of places (0 left, 1 middle, 2 right).
constexpr int kSwaps[3][4][2] = {{{0, 2}, {0, 1}, {1, 2}, {0, 2}},
                                 {{0, 1}, {1, 2}, {0, 2}, {0, 1}},
                                 {{1, 2}, {0, 2}, {0, 1}, {1, 2}}};

void setAlpha(engine::GameObject* obj, float alpha) {
  if (auto* g = obj->getComponent<engine::Graphic>()) g->color.a = alpha;
}

// Moves a cup along its two straight legs, out to the top (or bottom) of its arc and down to its new place.
engine::Tween travel(engine::GameObject* cup, int placesRight, float seconds) {
  engine::Vec3 from = cup->localPosition();
  float n = static_cast<float>(placesRight);
  engine::Vec3 mid = from + engine::Vec3{kPlaceWidth / 2 * n, kArcHeight * n, 0};
  engine::Vec3 to = from + engine::Vec3{kPlaceWidth * n, 0, 0};
  engine::Ref<engine::GameObject> moving(cup);
  return engine::tween::custom(cup, seconds, [moving, from, mid, to](float u) {
           if (!moving) return;
           engine::Vec3 p = u < 0.5f ? from + (mid - from) * (u * 2) : mid + (to - mid) * (u * 2 - 1);
           moving->setLocalPosition(p);
         })
      .ease(engine::Ease::InCubic);
}
}  // namespace

void LogicLv131::Start() {
  lastV = kNoPointer;
  speed = 1;
  time = 1;
}

void LogicLv131::StartBtn() {
  if (isStart || canClickCup) return;
  StartCoroutine(shuffle());
}

engine::Task LogicLv131::shuffle() {
  isStart = true;
  show(startBtnObj.get(), false);
  show(t.get(), false);  // the mark of the last pick would stand over the cups
  show(f.get(), false);
  engine::Ref<engine::GameObject> ballCup = cups.empty() ? engine::Ref<engine::GameObject>() : cups[0];
  if (ballCup) {
    engine::tween::moveLocalY(ballCup.get(), kLiftY, kLv131LiftSeconds).onComplete([ballCup] {
      if (ballCup) engine::tween::moveLocalY(ballCup.get(), 0, kLv131LiftSeconds);
    });
  }
  co_await engine::wait(2 * kLv131LiftSeconds + kSwapWait);
  isBallMove = true;
  show(ball.get(), false);
  const auto& swaps = kSwaps[std::clamp(time, 1, 3) - 1];
  for (const auto& pair : swaps) {
    exchange(pair[0], pair[1]);
    co_await engine::wait(exchangeSeconds() + kSwapWait);
    std::swap(standingAt(pair[0]), standingAt(pair[1]));
    co_await engine::wait(kSwapWait);
  }
  isStart = false;
  isBallMove = false;
  canClickCup = true;
  show(ball.get(), true);
}

engine::Ref<engine::GameObject>& LogicLv131::standingAt(int place) {
  return place == 0 ? cupL : place == 1 ? cupM : cupR;
}

// The cup on the left place travels right, the one on the right place travels left, both at once.
void LogicLv131::exchange(int left, int right) {
  int places = right - left;
  if (auto* cup = standingAt(left).get()) t1 = travel(cup, places, exchangeSeconds());
  if (auto* cup = standingAt(right).get()) t2 = travel(cup, -places, exchangeSeconds());
}

void LogicLv131::Update(float) {
  if (isStart && isBallMove && ball && ballEndp) ball->setWorldPosition(ballEndp->worldPosition());
  if (speed == kFastest && !missZero) rubZero();
}

// A finger going back and forth over the 0 fades it, and enough rubbing takes it off the label.
void LogicLv131::rubZero() {
  auto& in = engine::Input::get();
  if (!zero || in.touchCount() == 0) {
    lastV = kNoPointer;
    return;
  }
  engine::Vec3 p = engine::Input::screenToWorld(in.getTouch(0).position);
  engine::Vec3 at = zero->worldPosition();
  p.z = at.z;
  if (engine::Vec3::distance(p, at) >= kRubReach) {
    lastV = kNoPointer;
    return;
  }
  if (lastV != kNoPointer) distance += engine::Vec3::distance(p, lastV);
  lastV = p;
  if (distance < kRubToErase) {
    setAlpha(zero.get(), 1 - distance / kRubToErase);
    return;
  }
  setAlpha(zero.get(), 0);
  missZero = true;
  speed = 1;
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("tick");
}

void LogicLv131::CupBtn(bool b) {
  if (!canClickCup || cups.empty() || !cups[0]) return;
  canClickCup = false;
  if (b) outcome::playRight();
  engine::Ref<LogicLv131> me(this);
  engine::Ref<engine::GameObject> ballCup = cups[0];
  engine::tween::moveLocalY(ballCup.get(), kLiftY, kLv131LiftSeconds).onComplete([me, ballCup, b] {
    if (me && ballCup) me->shown(ballCup.get(), b);
  });
}

// The lifted cup shows where the ball was. After a right pick it goes down and the next round is set up; after
// a wrong one it stays up while the run of three starts over.
void LogicLv131::shown(engine::GameObject* cup, bool right) {
  if (!right) {
    outcome::failAndRestart(*this, f.get());
    return;
  }
  show(t.get(), true);
  engine::Ref<LogicLv131> me(this);
  engine::tween::moveLocalY(cup, 0, kLv131LiftSeconds).onComplete([me] {
    if (me) me->advance();
  });
}

void LogicLv131::advance() {
  size_t done = static_cast<size_t>(time - 1);
  if (done < nums.size()) show(nums[done].get(), false);
  if (done < dgs.size()) show(dgs[done].get(), true);
  if (time >= 3) {
    outcome::showShield();
    Invoke(&LogicLv131::ToWin, 0.8f);
    return;
  }
  if (done < speeds.size()) show(speeds[done].get(), false);
  if (done + 1 < speeds.size()) show(speeds[done + 1].get(), true);
  speed = time == 1 ? 2 : kFastest;
  ++time;
  show(startBtnObj.get(), true);
}

void LogicLv131::ToWin() { outcome::reportWin(); }
void LogicLv131::ToLose() { outcome::reloadLevel(); }

void LogicLv131::describe(engine::ClassBuilder<LogicLv131>& c) {
  c.field("cups", &LogicLv131::cups).required()
      .field("cupL", &LogicLv131::cupL).required()
      .field("cupM", &LogicLv131::cupM).required()
      .field("cupR", &LogicLv131::cupR).required()
      .field("ball", &LogicLv131::ball).required()
      .field("ballEndp", &LogicLv131::ballEndp).required()
      .field("speeds", &LogicLv131::speeds).required()
      .field("nums", &LogicLv131::nums).required()
      .field("dgs", &LogicLv131::dgs).required()
      .field("zero", &LogicLv131::zero).required()
      .field("startBtnObj", &LogicLv131::startBtnObj).required()
      .field("t", &LogicLv131::t).required()
      .field("f", &LogicLv131::f).required()
      .method("StartBtn", &LogicLv131::StartBtn)
      .method("CupBtn", &LogicLv131::CupBtn)
      .method("ToWin", &LogicLv131::ToWin)
      .method("ToLose", &LogicLv131::ToLose)
      .check([](const LogicLv131& l, engine::SelfCheck& out) {
        if (l.speeds.size() != 3) out.report("speeds", "needs the speed label of each of the three rounds");
        if (l.nums.size() != 3) out.report("nums", "needs the marker of each of the three rounds");
        if (l.dgs.size() != 3) out.report("dgs", "needs the done marker of each of the three rounds");
      });
}
NOGGLE_COMPONENT(LogicLv131)

}  // namespace levels
