/*
 * Runs two timed moves against each other and lets taps change the result. Start launches both; if
 * the rival's move completes, the level fails, while a double tap ends both moves and gives the
 * racer a new, faster one whose completion wins. The flags a and b carry the tap sequence between
 * calls of btn.
 */
#include "levels/volume1/logic_lv49.h"

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kRivalSeconds = 5;
constexpr float kRacerSeconds = 10;
constexpr float kLv49DoubleTapWindow = 0.4f;  // a finger's double tap, as phones count it (0.3 s between lift and press)
}  // namespace

void LogicLv49::Start() {
  if (!tz || !tzend || !tt || !ttend) return;
  disdance = engine::Vec3::distance(tt->worldPosition(), ttend->worldPosition());
  // The callbacks test this reference because the component may be gone by the time a move
  // completes.
  engine::Ref<LogicLv49> me(this);
  t1 = engine::tween::moveWorld(tz.get(), tzend->worldPosition(), kRivalSeconds).onComplete([me] {
    if (me) me->rivalArrived();
  });
  t2 = engine::tween::moveWorld(tt.get(), ttend->worldPosition(), kRacerSeconds);
}

void LogicLv49::rivalArrived() {
  t2.kill();
  outcome::failAndRestart(*this, f.get());
}

void LogicLv49::btn() {
  if (!a) {
    a = true;
    if (gk) gk->setActive(false);
    return;
  }
  // The tap that cleared the obstacle does not count towards the double tap, so the earliest boost
  // comes on the third tap. A window that closes unused makes the next tap a first one again.
  if (!b) {
    b = true;
    Invoke(&LogicLv49::CloseWindow, kLv49DoubleTapWindow);
    return;
  }
  boost();
}

void LogicLv49::boost() {
  // A pending CloseWindow would otherwise fire later and could cut short a newly opened window.
  CancelInvoke(&LogicLv49::CloseWindow);
  b = false;
  if (fire) fire->setActive(true);
  // Ending the rival's move also keeps rivalArrived from restarting the level during the boost.
  t1.kill();
  t2.kill();
  if (tz && tzs) {
    if (auto* image = tz->getComponent<engine::Image>()) {
      image->setSprite(tzs);
      image->SetNativeSize();
    }
  }
  // The distance is the divisor below, and it stays 0 when Start returned early.
  if (!tt || !ttend || disdance <= 0) return;
  float left = engine::Vec3::distance(tt->worldPosition(), ttend->worldPosition());
  engine::Ref<LogicLv49> me(this);
  // The fraction of the way left is used as seconds: with 60% to go the move takes 0.6 s, and the
  // whole way would take 1 s.
  t2 = engine::tween::moveWorld(tt.get(), ttend->worldPosition(), left / disdance).onComplete([me] {
    if (me) outcome::succeed(*me, me->t.get());
  });
}

void LogicLv49::ToWin() { outcome::reportWin(); }
void LogicLv49::ToLose() { outcome::reloadLevel(); }

void LogicLv49::describe(engine::ClassBuilder<LogicLv49>& c) {
  c.field("tz", &LogicLv49::tz).required()
      .field("tzend", &LogicLv49::tzend).required()
      .field("tzs", &LogicLv49::tzs)
      .field("tt", &LogicLv49::tt).required()
      .field("ttend", &LogicLv49::ttend).required()
      .field("gk", &LogicLv49::gk).required()
      .field("fire", &LogicLv49::fire)
      .field("t", &LogicLv49::t).required()
      .field("f", &LogicLv49::f).required()
      .method("btn", &LogicLv49::btn)
      .method("CloseWindow", &LogicLv49::CloseWindow)
      .method("ToWin", &LogicLv49::ToWin)
      .method("ToLose", &LogicLv49::ToLose);
}
NOGGLE_COMPONENT(LogicLv49)

}  // namespace levels
