#include "levels/volume1/logic_lv134_drag.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/volume1/logic_lv108.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kGlideSeconds = 0.5f;
}  // namespace

void LogicLv134Drag::Start() {
  DragLogic::Start();
  isMoving = false;
}

void LogicLv134Drag::hold(bool on) {
  isMoving = on;
  if (lv108) lv108->pieceMoving = on;
}

void LogicLv134Drag::press(const engine::PointerEvent& e) {
  hold(true);
  takeHold(e);
}

void LogicLv134Drag::dragTo(const engine::PointerEvent& e) {
  follow(e);
  setHitTestable(false);
}

void LogicLv134Drag::release() {
  hold(false);
  scheduleEnableButton();
  if (!endP && !isNeedMoreEndP) {
    sendBack();
    markMovedToEnd();
    return;
  }
  Reach reach = measure();
  if (!onGoal(reach)) {
    sendBack();
    return;
  }
  if (ifDoNotMoveToEnd) {
    markMovedToEnd();
    if (isMoveToEndWin) outcome::succeed(*this, nullptr);
  }
  if (!isNeedMoveToEnd) return;
  glideOntoGoal(kGlideSeconds).onComplete([self = engine::Ref<LogicLv134Drag>(this)] {
    if (self) self->settle();
  });
}

void LogicLv134Drag::sendBack() {
  if (!isNeedMoveToOri) return;
  glideBack(kGlideSeconds);
  backFeedback();
}

// The piece clicks into place, then tells the level which piece it was.
void LogicLv134Drag::settle() {
  if (placed) placed->setActive(true);
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
  if (isWater) {
    gameObject()->setActive(false);
    if (lv108) lv108->water();
  } else if (isCup) {
    setEnabled(false);
    if (lv108) lv108->cfb();
  } else {
    gameObject()->setActive(false);
    if (lv108) lv108->cfd();
  }
  markMovedToEnd();
  if (isMoveToEndWin) outcome::succeed(*this, nullptr);
}

void LogicLv134Drag::describe(engine::ClassBuilder<LogicLv134Drag>& c) {
  describeShared(c);
  c.field("isCup", &LogicLv134Drag::isCup)
      .field("isWater", &LogicLv134Drag::isWater)
      .field("lv108", &LogicLv134Drag::lv108).required()
      .field("placed", &LogicLv134Drag::placed)
      .check([](const LogicLv134Drag& d, engine::SelfCheck& out) {
        if (d.isCup && d.isWater) out.report("isWater", "a piece is the cup or the water, not both");
        if (!d.endP && !d.isNeedMoreEndP) out.report("endP", "needed: the place the piece is dragged to");
      });
}
NOGGLE_COMPONENT(LogicLv134Drag)

}  // namespace levels
