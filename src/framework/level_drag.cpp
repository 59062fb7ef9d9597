/*
 * Runs a drag whose details depend on the flags in rules(): press takes hold, dragTo follows the
 * finger, and release measures the drop, then sends the object back or treats it as landed.
 * shieldUp_ records that release raised the shield, so that lowerShield acts only on a shield
 * raised here. landedEntry_ remembers which goal was reached, for showLandedSlot.
 */
#include "framework/level_drag.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/object.h"
#include "framework/outcome.h"

namespace framework {

namespace {
constexpr float kLevelDragGlideSeconds = 0.5f;

bool twoFingersDown() { return engine::Input::get().touchCount() > 1; }
}  // namespace

void LevelDrag::Start() {
  DragLogic::Start();
  // sendBack glides in world space under the same flag, so oriP has to be a world position too.
  if (rules().worldOrigin) oriP = gameObject()->worldPosition();
}

void LevelDrag::press(const engine::PointerEvent& e) {
  if (!reacts() || (rules().oneFinger && twoFingersDown())) return;
  takeHold(e);
}

void LevelDrag::dragTo(const engine::PointerEvent& e) {
  if (!reacts()) return;
  Rules r = rules();
  if (r.oneFinger && twoFingersDown()) return;
  isDrag = true;
  follow(e);
  if (r.keepsInBox && isNeedMaxMin) keepInBox();
  setHitTestable(false);
}

void LevelDrag::keepInBox() {
  engine::GameObject* obj = gameObject();
  engine::Vec3 p = obj->localPosition();
  p.x = std::clamp(p.x, minx, maxx);
  p.y = std::clamp(p.y, miny, maxy);
  obj->setLocalPosition(p);
}

void LevelDrag::release() {
  if (!reacts()) return;
  Rules r = rules();
  // With oneFinger, a press without any drag is no drop and is not judged.
  if (r.oneFinger && !isDrag) return;
  isDrag = false;
  if (r.raisesShield) {
    outcome::showShield();
    shieldUp_ = true;
  }
  if (r.enablesAfterRelease) scheduleEnableButton();
  if (!endP && !isNeedMoreEndP) {
    sendBack();
    markMovedToEnd();
    return;
  }
  Reach reach = measure();
  if (!onGoal(reach)) {
    if (r.marksRetry) outcome::markRetry();
    sendBack();
    return;
  }
  landedEntry_ = reach.entry;
  hit(reach);
  bool won = false;
  if (ifDoNotMoveToEnd) {
    markMovedToEnd();
    if (isMoveToEndWin) {
      winAfterDrop();
      won = true;
    }
  }
  if (isNeedMoveToEnd && endP) {
    glideOntoGoal(kLevelDragGlideSeconds).onComplete([self = engine::Ref<LevelDrag>(this)] {
      if (self) self->arrive();
    });
    return;
  }
  // The shield stays up when a win was just set off; a miss goes through sendBack instead.
  if (!won) lowerShield();
}

void LevelDrag::sendBack() {
  if (!isNeedMoveToOri) {
    lowerShield();
    return;
  }
  Rules r = rules();
  engine::Tween back = r.worldOrigin ? engine::tween::moveWorld(gameObject(), oriP, kLevelDragGlideSeconds) : glideBack(kLevelDragGlideSeconds);
  // The handler below calls lowerShield again, which does nothing once shieldUp_ is false.
  if (r.backLowersAtOnce) lowerShield();
  back.onComplete([self = engine::Ref<LevelDrag>(this)] {
    if (!self) return;
    self->lowerShield();
    self->backHome();
  });
  backFeedback();
}

void LevelDrag::lowerShield() {
  if (!shieldUp_) return;
  shieldUp_ = false;
  outcome::hideShield();
}

void LevelDrag::showLandedSlot() {
  // An entry of -1 means no item of endPs was recorded, and slot 0 is used; the bounds test covers
  // an empty list.
  size_t slot = landedEntry_ < 0 ? 0 : static_cast<size_t>(landedEntry_);
  if (slot < endPs.size() && endPs[slot]) endPs[slot]->setActive(true);
}

void LevelDrag::plainArrival() {
  lowerShield();
  arrivalEffects();
}

void LevelDrag::arrivalEffects() {
  markMovedToEnd();
  if (isMoveToEndWin) winAfterDrop();
}

void LevelDrag::winAfterDrop() { outcome::succeed(*this, isNeedTru ? tru.get() : nullptr); }

}  // namespace framework
