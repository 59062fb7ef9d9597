#include "levels/volume3/logic_lv268.h"

#include "engine/input.h"
#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float lv268Jolt = 0.8f;          // change of acceleration, in g, that is a shake
constexpr float lv268RestSeconds = 0.7f;   // one shake counts once
constexpr int lv268Shakes = 5;
}  // namespace

void LogicLv268::btn() {
  if (gz) return;
  if (gzGuan) gzGuan->setActive(false);
  if (gzKai) gzKai->setActive(true);
  gz = true;
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("flip");
}

// A phone shaken sideways while held upright hardly changes its y reading, so the whole vector's change is the
// jolt; and the reading follows every frame, also while resting, so the end of a shake is not a second one.
float LogicLv268::readJolt() {
  engine::Vec3 acc = engine::Input::get().acceleration();
  float jolt = haveReading_ ? engine::Vec3::distance(acc, previousAcc_) : 0;
  previousAcc_ = acc;
  haveReading_ = true;
  return jolt;
}

void LogicLv268::Update(float) {
  float jolt = readJolt();
  if (end || isAct || jolt <= lv268Jolt) return;
  isAct = true;
  Invoke(&LogicLv268::actStop, lv268RestSeconds);
  if (!gz) {
    outcome::shakeNo(gzGuan.get());
    return;
  }
  countShake();
}

void LogicLv268::countShake() {
  if (i < static_cast<int>(gs.size()) && gs[i]) gs[i]->setActive(true);
  outcome::shakeNo(gzKai.get());
  ++i;
  if (i < lv268Shakes) {
    if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("click");
    return;
  }
  end = true;
  outcome::succeed(*this, t.get());
}

void LogicLv268::ToWin() { outcome::reportWin(); }

void LogicLv268::describe(engine::ClassBuilder<LogicLv268>& c) {
  c.field("gs", &LogicLv268::gs)
      .field("gzKai", &LogicLv268::gzKai).required()
      .field("gzGuan", &LogicLv268::gzGuan).required()
      .field("t", &LogicLv268::t).required()
      .method("btn", &LogicLv268::btn)
      .method("actStop", &LogicLv268::actStop)
      .method("ToWin", &LogicLv268::ToWin)
      .check([](const LogicLv268& l, engine::SelfCheck& out) {
        if (l.gs.size() < lv268Shakes) out.report("gs", "needs at least 5 objects, one for each shake");
      });
}
NOGGLE_COMPONENT(LogicLv268)

}  // namespace levels
