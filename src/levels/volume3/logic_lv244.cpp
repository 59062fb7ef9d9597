/*
 * Compares the x of two touches with remembered positions while both grips are held; a twist
 * starts a chain of turning the wheel, gliding the box and reporting success. `isAct` is set when
 * that chain starts and is not cleared, so one twist is taken and later ones are ignored. Budge is
 * a separate pair of tweens on the same wheel, kept from overlapping itself by `budging_`.
 */
#include "levels/volume3/logic_lv244.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv244::rememberTouches() {
  auto& in = engine::Input::get();
  old1_ = in.getTouch(0).position;
  old2_ = in.getTouch(1).position;
}

void LogicLv244::OnPointerDown(const engine::PointerEvent&) {
  // Takes fresh starting positions when the second finger lands, so a twist is not measured from
  // where earlier touches were.
  if (engine::Input::get().touchCount() >= 2) rememberTouches();
}

void LogicLv244::Update(float) {
  auto& in = engine::Input::get();
  if (isAct || !d1 || !d2 || in.touchCount() < 2) return;
  engine::Touch a = in.getTouch(0), b = in.getTouch(1);
  // A touch that began this frame has no earlier position of its own; remembering it now makes
  // twistAngle find no movement and return 0.
  if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) rememberTouches();
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;
  if (float angle = twistAngle(); angle != 0) {
    turn(angle);
    return;
  }
  // Movement that is no twist becomes the new starting point, so two fingers sliding the same way
  // do not build up an offset that later passes for one.
  rememberTouches();
}

float LogicLv244::twistAngle() const {
  auto& in = engine::Input::get();
  float a = in.getTouch(0).position.x, b = in.getTouch(1).position.x;
  float a0 = old1_.x, b0 = old2_.x;
  // One finger may stay still, but at least one must have moved. If touch 0 goes from x 100 to 110
  // while touch 1 rests at 300, this is `apart`; with touch 0 above, the result is -180, with it
  // below, +180.
  bool apart = a >= a0 && b <= b0 && (a > a0 || b < b0);    // touch 0 right, touch 1 left
  bool together = a <= a0 && b >= b0 && (a < a0 || b > b0);  // touch 0 left, touch 1 right
  if (!apart && !together) return 0;
  bool firstAbove = in.getTouch(0).position.y > in.getTouch(1).position.y;
  // The upper finger going right turns the wheel clockwise, which is towards -180 degrees.
  bool clockwise = firstAbove == apart;
  return clockwise ? -180.0f : 180.0f;
}

void LogicLv244::turn(float degrees) {
  constexpr float lv244TurnSeconds = 0.5f;
  constexpr float lv244GlideSeconds = 0.5f;
  isAct = true;
  engine::Ref<LogicLv244> self(this);
  engine::Vec3 euler = gameObject()->localEuler;
  // The target is an absolute angle, not added to the current one, so a wheel still tilted by
  // Budge ends at exactly 180 or -180.
  euler.z = degrees;
  engine::tween::rotateLocal(gameObject(), euler, lv244TurnSeconds).onComplete([self] {
    if (!self || !self->box || !self->endp) return;
    engine::tween::moveWorld(self->box.get(), self->endp->worldPosition(), lv244GlideSeconds).onComplete([self] {
      if (self) outcome::succeed(*self, self->t.get());
    });
  });
}

void LogicLv244::Budge() {
  constexpr float lv244BudgeDegrees = -6;
  constexpr float lv244BudgeSeconds = 0.12f;
  constexpr float lv244SpringSeconds = 0.3f;
  // With both grips held the movement belongs to the twist, so the wheel does not budge.
  if (isAct || budging_ || (d1 && d2)) return;
  budging_ = true;
  engine::Ref<LogicLv244> self(this);
  engine::Vec3 rest = gameObject()->localEuler, budged = rest;
  budged.z += lv244BudgeDegrees;
  engine::tween::rotateLocal(gameObject(), budged, lv244BudgeSeconds).onComplete([self, rest] {
    // A twist that started meanwhile owns the rotation, and springing back would work against it.
    // `budging_` then stays set, which changes nothing because `isAct` already refuses further
    // budges.
    if (!self || self->isAct) return;
    engine::tween::rotateLocal(self->gameObject(), rest, lv244SpringSeconds).ease(engine::Ease::OutBack).onComplete([self] {
      if (self) self->budging_ = false;
    });
  });
}

void LogicLv244::ToWin() { outcome::reportWin(); }

void LogicLv244::describe(engine::ClassBuilder<LogicLv244>& c) {
  c.field("box", &LogicLv244::box).required()
      .field("endp", &LogicLv244::endp).required()
      .field("t", &LogicLv244::t).required()
      .method("D1", &LogicLv244::D1)
      .method("U1", &LogicLv244::U1)
      .method("D2", &LogicLv244::D2)
      .method("U2", &LogicLv244::U2)
      .method("Budge", &LogicLv244::Budge)
      .method("ToWin", &LogicLv244::ToWin);
}
NOGGLE_COMPONENT(LogicLv244)

}  // namespace levels
