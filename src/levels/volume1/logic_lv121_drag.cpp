#include "levels/volume1/logic_lv121_drag.h"

#include <cmath>

#include "engine/input.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kWobble = 4;             // degrees either way of a one-finger tug
constexpr float kWobbleSeconds = 0.3f;   // one rock to and fro
}  // namespace

void LogicLv121Drag::Start() { oriP = gameObject()->localPosition(); }

bool LogicLv121Drag::twoFingersMoving() {
  auto& in = engine::Input::get();
  if (in.touchCount() != 2) return false;
  return in.getTouch(0).phase == engine::TouchPhase::Moved && in.getTouch(1).phase == engine::TouchPhase::Moved;
}

void LogicLv121Drag::setHitTestable(bool on) {
  if (auto* image = gameObject()->getComponent<engine::Image>()) image->raycastTarget = on;
  if (auto* text = gameObject()->getComponent<engine::Text>()) text->raycastTarget = on;
}

// The finger that lands first holds the object; a second finger on it only helps push.
void LogicLv121Drag::OnPointerDown(const engine::PointerEvent& e) {
  if (end_ || finger_ >= 0) return;
  finger_ = e.finger;
  slide_.kill();
  engine::Vec3 at = gameObject()->worldPosition();
  temp = {e.world.x - at.x, e.world.y - at.y, 0};
}

// The touches of a frame are all known only once the frame's input is in, so the push is judged here.
void LogicLv121Drag::Update(float) {
  if (end_ || finger_ < 0 || !twoFingersMoving()) return;
  for (const engine::Touch& touch : engine::Input::get().touches()) {
    if (touch.fingerId != finger_) continue;
    engine::Vec3 at = engine::Input::screenToWorld(touch.position);
    engine::GameObject* obj = gameObject();
    obj->setWorldPosition({at.x - temp.x, at.y - temp.y, 0});
    obj->z = 0;
    setHitTestable(false);
  }
}

void LogicLv121Drag::OnDrag(const engine::PointerEvent& e) {
  if (!end_ && e.finger == finger_ && engine::Input::get().touchCount() == 1) wobble();
}

void LogicLv121Drag::OnPointerUp(const engine::PointerEvent& e) {
  if (end_ || e.finger != finger_) return;
  finger_ = -1;
  Invoke(&LogicLv121Drag::EnableButton, 0.1f);
  if (engine::Vec3::distance(gameObject()->localPosition(), oriP) > kPushDistance) {
    end_ = true;
    framework::outcome::succeed(*this, t.get());
    return;
  }
  slide_ = engine::tween::moveLocal(gameObject(), oriP, kSlideBackSeconds);
}

// Tugged with one finger it rocks on the spot and stays put, with a dull knock.
void LogicLv121Drag::wobble() {
  if (wobbling_) return;
  wobbling_ = true;
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("tick");
  engine::Ref<LogicLv121Drag> me(this);
  float rest = gameObject()->localEuler.z;
  engine::tween::custom(gameObject(), kWobbleSeconds, [me, rest](float t) {
    if (me) me->gameObject()->localEuler.z = rest + kWobble * std::sin(t * 2 * 3.14159265f);
  }).onComplete([me, rest] {
    if (!me) return;
    me->gameObject()->localEuler.z = rest;
    me->wobbling_ = false;
  });
}

void LogicLv121Drag::ToWin() { framework::outcome::reportWin(); }

void LogicLv121Drag::describe(engine::ClassBuilder<LogicLv121Drag>& c) {
  c.field("t", &LogicLv121Drag::t)
      .required()
      .method("EnableButton", &LogicLv121Drag::EnableButton)
      .method("ToWin", &LogicLv121Drag::ToWin);
}
NOGGLE_COMPONENT(LogicLv121Drag)

}  // namespace levels
