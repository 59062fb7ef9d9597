/*
 * Turns, drags and rejects a piece whose orientation is the flag y: true at 0 degrees, false at
 * 90. btn() and wobble() both kill turning_ before starting a rotation, so two never pull at the
 * piece together. press() has to come before bounceOff(), which returns the piece to the position
 * stored there.
 */
#include "levels/volume1/turning_piece.h"

#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

void TurningPiece::btn() {
  if (!mayTurn()) return;
  turning_.kill();
  // The angle is chosen before y flips: an upright piece goes to 90, the next tap brings it to 0.
  turning_ = engine::tween::rotateLocal(gameObject(), {0, 0, y ? 90.0f : 0.0f}, kTurn);
  y = !y;
  playEffect(turnSound);
}

// The piece in hand is drawn over the others.
void TurningPiece::press(const engine::PointerEvent& e) {
  pickedUp_ = gameObject()->localPosition();
  gameObject()->setAsLastSibling();
  takeHold(e);
}

void TurningPiece::dragTo(const engine::PointerEvent& e) {
  follow(e);
  setHitTestable(false);
}

void TurningPiece::release() {
  scheduleEnableButton();
  dropped();
}

void TurningPiece::bounceOff() {
  wobble();
  framework::outcome::wrongFeedback(nullptr);
  // The delay is the length of the whole wobble, 0.08 + 0.12 + 0.08 s, so the piece rocks in place
  // first. Keep it in step with wobble().
  engine::tween::moveLocal(gameObject(), pickedUp_, kBounce).delay(0.28f);
}

void TurningPiece::wobble() {
  float upright = y ? 0.0f : 90.0f;
  turning_.kill();
  // The later swings are built first, to be chained behind the opening one. A piece lying at 90
  // rocks to 98, then 82, then rests at 90.
  engine::Tween back = engine::tween::rotateLocal(gameObject(), {0, 0, upright - kWobble}, 0.12f);
  back.then(engine::tween::rotateLocal(gameObject(), {0, 0, upright}, 0.08f));
  turning_ = engine::tween::rotateLocal(gameObject(), {0, 0, upright + kWobble}, 0.08f);
  turning_.then(back);
}

void TurningPiece::playEffect(const std::string& name) const {
  if (!name.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(name);
}

bool TurningPiece::near(const engine::GameObject* point) const {
  return point && engine::Vec3::distance(gameObject()->worldPosition(), point->worldPosition()) <= maxDisdance;
}

}  // namespace levels
