/*
 * Taps set the four switch numbers, and GoBtn turns them into a list of points for the ball to
 * roll through. hop then moves the ball one point at a time, each tween's completion starting the
 * next, until the list runs out and arrive settles the level. `going_` locks the switches from the
 * moment the ball leaves, so what is drawn stays true to the route being rolled.
 */
#include "levels/volume3/logic_lv220.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace {
// The ball rolls at one steady speed, so a typical hop between two junctions (240 units) takes 0.3 s and a long
// run reads as a longer roll instead of a jump.
constexpr float lv220RollSpeed = 800.0f;
// Hops under 120 units would take less than this at the rolling speed, so they are stretched to
// it: 80 units takes 0.15 s instead of 0.1 s.
constexpr float lv220ShortestHop = 0.15f;

void lv220Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}

void lv220Click() {
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("click");
}
}  // namespace

// Redraws every switch from its number, so exactly one way of each is shown. Only the switch taps
// call it; until the first one, the objects keep the active state the scene gave them.
void LogicLv220::showSwitches() {
  lv220Show(p1_1, p1 == 1);
  lv220Show(p1_2, p1 == 2);
  lv220Show(p2_1, p2 == 1);
  lv220Show(p2_2, p2 == 2);
  lv220Show(p3_1, p3 == 1);
  lv220Show(p3_2, p3 == 2);
  lv220Show(p4_1, p4 == 1);
  lv220Show(p4_2, p4 == 2);
  lv220Show(p4_3, p4 == 3);
  lv220Show(p4_4, p4 == 4);
}

void LogicLv220::btn1() {
  if (going_) return;
  // Swaps 1 and 2: 3 - 1 is 2 and 3 - 2 is 1. This holds only while the number is one of those
  // two.
  p1 = 3 - p1;
  showSwitches();
  lv220Click();
}

void LogicLv220::btn2() {
  if (going_) return;
  p2 = 3 - p2;
  showSwitches();
  lv220Click();
}

void LogicLv220::btn3() {
  if (going_) return;
  p3 = 3 - p3;
  showSwitches();
  lv220Click();
}

void LogicLv220::btn4() {
  if (going_) return;
  // Steps 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 is 1.
  p4 = p4 % 4 + 1;
  showSwitches();
  lv220Click();
}

// The first of switches 1 to 3 that stands at way 1 ends the route, and the later ones then make
// no difference. With 2, 2, 1 the ball passes three waypoints and ends at d3b, whatever switch 4
// says. Only 2, 2, 2, 4 sets `reachesGoal`.
std::vector<engine::GameObject*> LogicLv220::route(bool& reachesGoal) const {
  reachesGoal = false;
  // The ball waits on its tee and rolls along the drawn track to the way switch 1 opens before the rest.
  if (p1 == 1) return {p1_1b.get(), d1b.get()};
  if (p2 == 1) return {p1_2b.get(), p2_1b.get(), d2b.get()};
  if (p3 == 1) return {p1_2b.get(), p2_2b.get(), p3_1b.get(), d3b.get()};
  std::vector<engine::GameObject*> way = {p1_2b.get(), p2_2b.get(), p3_2b.get(), p4_1b.get()};
  // The default case is way 4, the goal, because btn4 keeps p4 between 1 and 4.
  switch (p4) {
    case 1: way.push_back(ballOut.get()); break;
    case 2: way.push_back(d3b.get()); break;
    case 3: way.push_back(d4b.get()); break;
    default:
      way.push_back(ballIn.get());
      reachesGoal = true;
  }
  return way;
}

void LogicLv220::GoBtn() {
  if (going_ || !ball) return;
  // Nothing in this class sets it back, so the ball is sent once for each load of the level.
  going_ = true;
  framework::outcome::showShield();
  bool reachesGoal = false;
  auto points = route(reachesGoal);
  hop(std::move(points), 0, reachesGoal);
}

// Rolls to points[next] and calls itself with next + 1 when the tween completes. Empty points are
// skipped, so the ball goes straight on to the one after; when none is left, the result is
// settled.
void LogicLv220::hop(std::vector<engine::GameObject*> points, size_t next, bool reachesGoal) {
  while (next < points.size() && !points[next]) ++next;
  if (next >= points.size()) return arrive(reachesGoal);
  engine::Vec3 to = points[next]->worldPosition();
  engine::Vec3 from = ball->worldPosition();
  // Measured from where the ball is now and in x and y only, so a difference in depth does not
  // lengthen the roll. A hop of 400 units takes 0.5 s.
  float length = std::hypot(to.x - from.x, to.y - from.y);
  float seconds = std::max(lv220ShortestHop, length / lv220RollSpeed);
  engine::Ref<LogicLv220> me(this);
  // The lambda is mutable so that it can move its captured list on to the next hop; in a const
  // one, std::move would only copy it.
  engine::tween::moveWorld(ball.get(), to, seconds).ease(engine::Ease::Linear).onComplete(
      [me, points = std::move(points), next, reachesGoal]() mutable {
        if (me) me->hop(std::move(points), next + 1, reachesGoal);
      });
}

void LogicLv220::arrive(bool reachesGoal) {
  if (reachesGoal) return framework::outcome::succeed(*this, t.get());
  framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv220::ToWin() { framework::outcome::reportWin(); }
void LogicLv220::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv220::describe(engine::ClassBuilder<LogicLv220>& c) {
  c.field("p1_1", &LogicLv220::p1_1).required()
      .field("p1_2", &LogicLv220::p1_2).required()
      .field("p2_1", &LogicLv220::p2_1).required()
      .field("p2_2", &LogicLv220::p2_2).required()
      .field("p3_1", &LogicLv220::p3_1).required()
      .field("p3_2", &LogicLv220::p3_2).required()
      .field("p4_1", &LogicLv220::p4_1).required()
      .field("p4_2", &LogicLv220::p4_2).required()
      .field("p4_3", &LogicLv220::p4_3).required()
      .field("p4_4", &LogicLv220::p4_4).required()
      .field("p1_1b", &LogicLv220::p1_1b).required()
      .field("p1_2b", &LogicLv220::p1_2b).required()
      .field("p2_1b", &LogicLv220::p2_1b).required()
      .field("p2_2b", &LogicLv220::p2_2b).required()
      .field("p3_1b", &LogicLv220::p3_1b).required()
      .field("p3_2b", &LogicLv220::p3_2b).required()
      .field("p4_1b", &LogicLv220::p4_1b).required()
      .field("d1b", &LogicLv220::d1b).required()
      .field("d2b", &LogicLv220::d2b).required()
      .field("d3b", &LogicLv220::d3b).required()
      .field("d4b", &LogicLv220::d4b).required()
      .field("ballIn", &LogicLv220::ballIn).required()
      .field("ballOut", &LogicLv220::ballOut).required()
      .field("ball", &LogicLv220::ball).required()
      .field("t", &LogicLv220::t).required()
      .field("f", &LogicLv220::f).required()
      .method("btn1", &LogicLv220::btn1)
      .method("btn2", &LogicLv220::btn2)
      .method("btn3", &LogicLv220::btn3)
      .method("btn4", &LogicLv220::btn4)
      .method("GoBtn", &LogicLv220::GoBtn)
      .method("ToWin", &LogicLv220::ToWin)
      .method("ToLose", &LogicLv220::ToLose);
}
NOGGLE_COMPONENT(LogicLv220)

}  // namespace levels
