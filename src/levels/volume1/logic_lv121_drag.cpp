#include "levels/volume1/logic_lv121_drag.h"

#include <cmath>

#include "engine/input.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kWobble = 4;             // degrees either way of a one-finger tug
constexpr float kWobbleSeconds = 0.3f;   // one rock to and fro
constexpr float kStillPixels = 0.5f;     // a mean movement below this is no push
}  // namespace

void LogicLv121Drag::Start() { oriP = gameObject()->localPosition(); }

void LogicLv121Drag::setHitTestable(bool on) {
  if (auto* image = gameObject()->getComponent<engine::Image>()) image->raycastTarget = on;
  if (auto* text = gameObject()->getComponent<engine::Text>()) text->raycastTarget = on;
}

// The finger that lands first holds the object; a second finger on it only helps push.
void LogicLv121Drag::OnPointerDown(const engine::PointerEvent& e) {
  if (end_ || finger_ >= 0) return;
  finger_ = e.finger;
  slide_.kill();
}

// With two fingers down the object moves by their mean movement: two fingers pushing the same way move it
// with them, one pushing while the other rests moves it half as far, and fingers moving apart cancel out
// (it only rocks). The touches of a frame are all known only here, after the frame's input is in.
void LogicLv121Drag::Update(float) {
  auto& in = engine::Input::get();
  if (end_ || finger_ < 0 || in.touchCount() != 2) return;
  engine::Vec2 push{0, 0};
  bool moved = false;
  for (const engine::Touch& touch : in.touches()) {
    if (touch.phase != engine::TouchPhase::Moved) continue;
    push = push + touch.deltaPosition * 0.5f;
    moved = true;
  }
  if (!moved) return;
  if (push.length() < kStillPixels) {
    wobble();
    return;
  }
  engine::Vec2 from = engine::Input::worldToScreen(gameObject()->worldPosition());
  engine::Vec3 to = engine::Input::screenToWorld(from + push);
  gameObject()->setWorldPosition({to.x, to.y, 0});
  gameObject()->z = 0;
  setHitTestable(false);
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
