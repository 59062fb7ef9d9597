#include "levels/volume3/logic_lv224.h"

#include "engine/object.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float lv224CarsEnd = 490;   // local x every car drives to
constexpr float lv224Lane1 = -310;    // the walker must be below this at 3 s
constexpr float lv224Lane2 = -550;    // ... and below this at 4 s
constexpr float lv224Lane3 = -820;    // ... and not below this at 5 s

engine::Tween lv224Drive(const engine::Ref<engine::GameObject>& car, float seconds) {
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

float LogicLv224::walkerY() const { return zd ? zd->localPosition().y : 0; }

void LogicLv224::stopCars() {
  t1.kill();
  t2.kill();
  t3.kill();
}

void LogicLv224::lose() {
  end = true;
  stopCars();
  if (dm) dm->setEnabled(false);
  framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv224::check1() {
  if (end) return;
  if (walkerY() > lv224Lane1) return lose();
  if (dm) dm->maxy = lv224Lane1;
}

void LogicLv224::check2() {
  if (end) return;
  if (walkerY() > lv224Lane2) return lose();
  if (dm) dm->maxy = lv224Lane2;
}

void LogicLv224::check3() {
  if (end) return;
  if (walkerY() < lv224Lane3) return lose();
  end = true;
  stopCars();
  if (dm) dm->setEnabled(false);
  framework::outcome::succeed(*this, t.get());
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
      .method("check1", &LogicLv224::check1)
      .method("check2", &LogicLv224::check2)
      .method("check3", &LogicLv224::check3)
      .method("ToWin", &LogicLv224::ToWin)
      .method("ToLose", &LogicLv224::ToLose);
}
NOGGLE_COMPONENT(LogicLv224)

}  // namespace levels
