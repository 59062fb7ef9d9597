#include "levels/volume1/logic_lv132.h"

#include <cmath>
#include <utility>

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kFarEnough = 280;  // local units between the two
constexpr float kSpringBackSeconds = 0.5f;
constexpr float kTugAngle = 8;  // degrees each way
constexpr float kTugSeconds = 0.3f;  // one swing each way
constexpr float kPi = 3.14159265f;
}  // namespace

void LogicLv132::Start() {
  if (gl) glRest = gl->localEuler.z;
  if (fq) fqRest = fq->localEuler.z;
}

void LogicLv132::Update(float) {
  if (won || !gl || !fq || !dm) return;
  bool bothHeld = glb && fqb;
  // Off while the second one is pulled alone; on again as soon as no finger is on it, so the next finger
  // that comes down on it is handed to the drag.
  dm->setEnabled(bothHeld || !fqb);
  float d = engine::Vec3::distance(gl->localPosition(), fq->localPosition());
  dm->isNeedMoveToOri = d < kFarEnough;
  end = d >= kFarEnough;
  // The first one let go while the second was being pulled: the drag lets go too, and it springs back.
  if (dragging && !bothHeld && !end) engine::tween::moveLocal(fq.get(), dm->oriP, kSpringBackSeconds);
  dragging = bothHeld;
}

// Pulled alone, the second one is tugged straight back: both give a little shake and stay together.
void LogicLv132::fqD() {
  fqb = true;
  if (!glb && !won) tugBack();
}

void LogicLv132::tugBack() {
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("rustle");
  const std::pair<engine::GameObject*, float> pair[] = {{gl.get(), glRest}, {fq.get(), fqRest}};
  for (const auto& [object, restAngle] : pair) {
    engine::GameObject* obj = object;
    const float rest = restAngle;  // a named copy: the browser build's compiler cannot capture a binding
    if (!obj) continue;
    engine::Ref<engine::GameObject> shaken(obj);
    engine::tween::custom(obj, kTugSeconds, [shaken, rest](float u) {
      if (shaken) shaken->localEuler.z = rest + kTugAngle * std::sin(u * 2 * kPi);
    }).ease(engine::Ease::Linear);
  }
}

void LogicLv132::fqU() {
  fqb = false;
  if (!end || won) return;
  won = true;
  if (dm) dm->setEnabled(false);
  if (oldFq) oldFq->setActive(false);
  if (newFq) newFq->setActive(true);
  outcome::succeed(*this, nullptr);
}

void LogicLv132::ToWin() { outcome::reportWin(); }

void LogicLv132::describe(engine::ClassBuilder<LogicLv132>& c) {
  c.field("gl", &LogicLv132::gl).required()
      .field("fq", &LogicLv132::fq).required()
      .field("dm", &LogicLv132::dm).required()
      .field("oldFq", &LogicLv132::oldFq).required()
      .field("newFq", &LogicLv132::newFq).required()
      .method("glD", &LogicLv132::glD)
      .method("glU", &LogicLv132::glU)
      .method("fqD", &LogicLv132::fqD)
      .method("fqU", &LogicLv132::fqU)
      .method("ToWin", &LogicLv132::ToWin);
}
NOGGLE_COMPONENT(LogicLv132)

}  // namespace levels
