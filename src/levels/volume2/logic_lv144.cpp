/*
 * Update reads the fingers first and then checks the object's height, while btn only starts the
 * lift. During a scale animation isAct holds back both steps, and isBig changes only when that
 * animation ends. Once the height has decided the level, end stops all further checks.
 */
#include "levels/volume2/logic_lv144.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kLv144ZoomSeconds = 0.5f;
// The limit depends on the size: at local y 240 a doubled object wins, while one at its own size
// is still undecided until it passes 270.
constexpr float kWinAbove = 210, kLoseAbove = 270;
constexpr float kLiftTo = 1500, kLv144LiftSeconds = 2;
constexpr float kScaleTolerance = 1e-5f;
constexpr const char* kLv144GrowSound = "grow";
}  // namespace

void LogicLv144::Start() { mapInitScale = gameObject()->localScale; }

void LogicLv144::storeFingers() {
  auto& in = engine::Input::get();
  oldPosition1 = flat(in.getTouch(0).position);
  oldPosition2 = flat(in.getTouch(1).position);
}

void LogicLv144::OnPointerDown(const engine::PointerEvent&) {
  if (engine::Input::get().touchCount() >= 2) storeFingers();
}

void LogicLv144::Update(float) {
  if (end || isAct) return;
  if (engine::Input::get().touchCount() > 1) followFingers();
  // isAct is tested again because followFingers may just have started a zoom, and isBig still
  // holds the old size until it ends.
  if (!isAct) decideLift();
}

// Fingers that moved apart since the last look double the object; fingers that came closer bring it back.
void LogicLv144::followFingers() {
  auto& in = engine::Input::get();
  engine::Touch a = in.getTouch(0), b = in.getTouch(1);
  // A new touch resets the stored positions, so the distance is not compared with one left from an
  // earlier gesture.
  if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) storeFingers();
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;
  float now = (a.position - b.position).length();
  float before = engine::Vec3::distance(oldPosition1, oldPosition2);
  // Fingers going from 200 to 260 apart double an object at scale 1, but do nothing to one already
  // at 2. Testing the real scale limits the object to these two sizes.
  if (now > before && scaleIs(1)) zoomTo(2, true);
  else if (now < before && scaleIs(2)) zoomTo(1, false);
  storeFingers();
}

bool LogicLv144::scaleIs(float factor) const {
  // Only x and y are scaled; z keeps its starting value, here and in zoomTo. The comparison allows
  // a tiny tolerance, as floats need not match exactly.
  engine::Vec3 want{mapInitScale.x * factor, mapInitScale.y * factor, mapInitScale.z};
  return engine::Vec3::distance(gameObject()->localScale, want) < kScaleTolerance;
}

void LogicLv144::zoomTo(float factor, bool big) {
  isAct = true;
  if (big && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(kLv144GrowSound);
  engine::Vec3 to{mapInitScale.x * factor, mapInitScale.y * factor, mapInitScale.z};
  engine::Ref<LogicLv144> me(this);
  engine::tween::scaleTo(gameObject(), to, kLv144ZoomSeconds).onComplete([me, big] {
    if (!me) return;
    me->isBig = big;
    me->isAct = false;
  });
}

void LogicLv144::decideLift() {
  float y = gameObject()->localPosition().y;
  if (isBig && y > kWinAbove) {
    // Set at once, since Update would otherwise schedule ToWin again on every frame of the
    // remaining lift.
    end = true;
    if (obj1) obj1->setActive(false);
    if (obj3) obj3->setActive(true);
    if (t) t->setActive(true);
    outcome::playRight();
    Invoke(&LogicLv144::ToWin, 0.8f);
  } else if (!isBig && y > kLoseAbove) {
    end = true;
    if (obj1) obj1->setActive(false);
    if (obj2) obj2->setActive(true);
    outcome::markRetry();
    outcome::vibrateIfAllowed();
    outcome::playWrong();
    Invoke(&LogicLv144::ToLose, 1.0f);
  }
}

void LogicLv144::btn() {
  // The target of 1500 lies beyond both limits, so the rising object crosses whichever one applies
  // to its size.
  engine::tween::moveLocalY(gameObject(), kLiftTo, kLv144LiftSeconds);
  if (jt) jt->setActive(false);
  outcome::showShield();
}

void LogicLv144::ToWin() { outcome::reportWin(); }
void LogicLv144::ToLose() { outcome::reloadLevel(); }

void LogicLv144::describe(engine::ClassBuilder<LogicLv144>& c) {
  c.field("obj1", &LogicLv144::obj1).required()
      .field("obj2", &LogicLv144::obj2).required()
      .field("obj3", &LogicLv144::obj3).required()
      .field("jt", &LogicLv144::jt)
      .field("t", &LogicLv144::t)
      .field("isBig", &LogicLv144::isBig)
      .method("btn", &LogicLv144::btn)
      .method("ToWin", &LogicLv144::ToWin)
      .method("ToLose", &LogicLv144::ToLose);
}
NOGGLE_COMPONENT(LogicLv144)

}  // namespace levels
