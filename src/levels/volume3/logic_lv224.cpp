/*
 * Start sets three cars rolling and books three timed checks of the walker's height, which falls
 * as the walker crosses. Update adds an earlier way to win, by letting go between the lanes. Every
 * ending goes through reachIsland or lose, and both set `end` first, so checks still pending then
 * do nothing.
 */
#include "levels/volume3/logic_lv224.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float lv224CarsEnd = 490;   // local x every car drives to
constexpr float lv224Lane1 = -310;    // the walker must be below this at 3 s
constexpr float lv224Lane2 = -550;    // ... and below this at 4 s
constexpr float lv224Lane3 = -820;    // ... and not below this at 5 s
constexpr float lv224BesideMum = 120;  // how far left of Mum the walker settles

engine::Tween lv224Drive(const engine::Ref<engine::GameObject>& car, float seconds) {
  // An empty tween stands in for a missing car, which lets Start and stopCars treat all three
  // alike.
  if (!car) return {};
  return engine::tween::moveLocalX(car.get(), lv224CarsEnd, seconds).ease(engine::Ease::Linear);
}
}  // namespace

void LogicLv224::Start() {
  t1 = lv224Drive(c1, 6);
  t2 = lv224Drive(c2, 8);
  t3 = lv224Drive(c3, 10);
  Invoke(&LogicLv224::check1, 3);
  Invoke(&LogicLv224::check2, 4);
  Invoke(&LogicLv224::check3, 5);
}

// A missing walker counts as standing at 0, which is above the first lane's line, so check1 loses.
float LogicLv224::walkerY() const { return zd ? zd->localPosition().y : 0; }

void LogicLv224::stopCars() {
  t1.kill();
  t2.kill();
  t3.kill();
}

// Let go between the second and the third lane: safe, no need to wait for the taxi to pass.
void LogicLv224::Update(float) {
  // While the walker is held only the timed checks count; crossing the island in mid-drag does not
  // win.
  if (end || !dm || dm->isDrag) return;
  float y = walkerY();
  if (y <= lv224Lane2 && y >= lv224Lane3) reachIsland();
}

void LogicLv224::reachIsland() {
  end = true;
  stopCars();
  if (dm) dm->setEnabled(false);
  if (mum && zd) {
    // Mum's local position is used as the walker's target, so the two need the same parent for it
    // to end up beside her.
    engine::Vec3 beside = mum->localPosition();
    beside.x -= lv224BesideMum;
    engine::tween::moveLocal(zd.get(), beside, 0.4f).ease(engine::Ease::OutQuad);
    // Kept before the first tween starts, so the second brings her back to her own size and not to
    // 1.
    engine::Vec3 size = mum->localScale;
    engine::tween::scaleTo(mum.get(), size * 1.2f, 0.2f).then(engine::tween::scaleTo(mum.get(), size, 0.2f));
  }
  framework::outcome::succeed(*this, t.get());
}

void LogicLv224::lose(const engine::Ref<engine::GameObject>& car) {
  end = true;
  stopCars();
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("honk");
  // The mark is moved before failAndRestart is given it, so that it appears over the car that was
  // met.
  if (car && f) f->setWorldPosition(car->worldPosition());
  if (dm) dm->setEnabled(false);
  framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv224::check1() {
  if (end) return;
  if (walkerY() > lv224Lane1) return lose(c1);
  // The line just passed becomes the drag's upper limit. A walker at -300 has lost by now; one at
  // -310 or lower can no longer go back above -310.
  if (dm) dm->maxy = lv224Lane1;
}

void LogicLv224::check2() {
  if (end) return;
  if (walkerY() > lv224Lane2) return lose(c2);
  if (dm) dm->maxy = lv224Lane2;
}

void LogicLv224::check3() {
  if (end) return;
  // Only the lower edge is tested, because check2 has already capped the walker at -550. At -820
  // it still wins, at -821 it loses.
  if (walkerY() < lv224Lane3) return lose(c3);
  reachIsland();
}

void LogicLv224::ToWin() { framework::outcome::reportWin(); }
void LogicLv224::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv224::describe(engine::ClassBuilder<LogicLv224>& c) {
  c.field("c1", &LogicLv224::c1).required()
      .field("c2", &LogicLv224::c2).required()
      .field("c3", &LogicLv224::c3).required()
      .field("zd", &LogicLv224::zd).required()
      .field("dm", &LogicLv224::dm).required()
      .field("t", &LogicLv224::t).required()
      .field("f", &LogicLv224::f).required()
      .field("mum", &LogicLv224::mum)
      .method("check1", &LogicLv224::check1)
      .method("check2", &LogicLv224::check2)
      .method("check3", &LogicLv224::check3)
      .method("ToWin", &LogicLv224::ToWin)
      .method("ToLose", &LogicLv224::ToLose);
}
NOGGLE_COMPONENT(LogicLv224)

}  // namespace levels
