/*
 * Start works out how fast the big fish must swim, and Update then runs the whole chase a frame at
 * a time. Each frame tests for the hook, then the height of the hook, then the big fish having
 * passed, and only after that moves the fish. `hooked_`, `checked_` and `decided_` each go from
 * false to true once, and `decided_` ends all further updates.
 */
#include "levels/volume3/logic_lv216.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

void LogicLv216::Start() {
  if (!sml || !big || !endpS || !endpB) return;
  float smallRun = endpS->localPosition().x - sml->localPosition().x;
  // Both fish cover their runs in equal time: runs of -400 and -600 give 1.5, so the big fish
  // swims at 150 against 100. With no run to divide by, the ratio stays 1.
  if (smallRun != 0) speedRatio_ = (endpB->localPosition().x - big->localPosition().x) / smallRun;
}

// From here Update stops moving the small fish, which hangs from the hook's point as its child.
// The tween to local zero draws it onto that point.
void LogicLv216::hook() {
  hooked_ = true;
  sml->setParent(endpGZ.get(), true);
  engine::tween::moveLocal(sml.get(), {0, 0, 0}, 0.3f);
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");  // the bite
}

void LogicLv216::decide(bool won) {
  decided_ = true;
  if (won) {
    if (catchTo) engine::tween::moveWorld(sml.get(), catchTo->worldPosition(), 0.7f);
    framework::outcome::succeed(*this, t.get(), kWinDelay);
    return;
  }
  framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv216::Update(float dt) {
  if (decided_ || !sml || !big || !big1 || !endpGZ || !gz) return;
  if (!hooked_ && engine::Vec3::distance(endpGZ->worldPosition(), sml->worldPosition()) < kHookDistance) hook();
  // Tested once, on the first frame with a hooked fish and the big one under x 100, even if the
  // bite comes later than that. A hook at y 119 loses and one at 120 passes.
  if (!checked_ && hooked_ && big->localPosition().x < kCheckX) {
    checked_ = true;
    if (gz->localPosition().y < kSafeHookY) {
      sml->setActive(false);  // the big fish had it
      decide(false);
      return;
    }
  }
  if (big->localPosition().x < kPassedX) {
    decide(hooked_);
    return;
  }
  if (!hooked_) {
    engine::Vec3 p = sml->localPosition();
    sml->setLocalPosition({p.x - kSmallSpeed * dt, p.y, p.z});
  }
  float bigStep = kSmallSpeed * speedRatio_ * dt;
  for (engine::GameObject* fish : {big.get(), big1.get()}) {
    engine::Vec3 p = fish->localPosition();
    fish->setLocalPosition({p.x - bigStep, p.y, p.z});
  }
  // After the check the big fish keeps its depth and no longer follows the small one up.
  if (checked_) return;
  engine::Vec3 guide = big1->worldPosition();
  big1->setWorldPosition({guide.x, sml->worldPosition().y, guide.z});
  // Read back after the world move, which turns the small fish's depth into the guide's local y. A
  // guide at -30 puts the big fish at 10, while one at 25 holds it at 40.
  engine::Vec3 g = big1->localPosition();
  engine::Vec3 b = big->localPosition();
  if (g.y > 0) big->setLocalPosition({b.x, kBigAbove, b.z});
  else big->setLocalPosition({g.x, g.y + kBigAbove, g.z});
}

void LogicLv216::ToWin() { framework::outcome::reportWin(); }
void LogicLv216::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv216::describe(engine::ClassBuilder<LogicLv216>& c) {
  c.field("sml", &LogicLv216::sml).required()
      .field("big", &LogicLv216::big).required()
      .field("big1", &LogicLv216::big1).required()
      .field("endpS", &LogicLv216::endpS).required()
      .field("endpB", &LogicLv216::endpB).required()
      .field("endpGZ", &LogicLv216::endpGZ).required()
      .field("gz", &LogicLv216::gz).required()
      .field("t", &LogicLv216::t).required()
      .field("f", &LogicLv216::f).required()
      .field("catchTo", &LogicLv216::catchTo)
      .method("ToWin", &LogicLv216::ToWin)
      .method("ToLose", &LogicLv216::ToLose)
      .check([](const LogicLv216& l, engine::SelfCheck& out) {
        if (l.sml && l.endpS && l.endpS->localPosition().x == l.sml->localPosition().x)
          out.report("endpS", "must lie left or right of the small fish, or the big fish's speed is undefined");
      });
}
NOGGLE_COMPONENT(LogicLv216)

}  // namespace levels
