/*
 * Extends LevelDrag for pieces that report to a LogicLv108 object. press and release pass the held
 * state on through hold, and arrive shows the placed picture and calls the level method that
 * matches the kind of piece.
 */
#include "levels/volume1/logic_lv134_drag.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "levels/volume1/logic_lv108.h"

namespace levels {

void LogicLv134Drag::Start() {
  LevelDrag::Start();
  isMoving = false;
}

void LogicLv134Drag::hold(bool on) {
  isMoving = on;
  // The level keeps its own copy of the flag, so both change together here; setting isMoving alone
  // would leave the level with a stale value.
  if (lv108) lv108->pieceMoving = on;
}

void LogicLv134Drag::press(const engine::PointerEvent& e) {
  hold(true);
  LevelDrag::press(e);
}

void LogicLv134Drag::release() {
  hold(false);
  LevelDrag::release();
}

// The piece clicks into place, then tells the level which piece it was.
void LogicLv134Drag::arrive() {
  if (placed) placed->setActive(true);
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
  // isWater is tested first, so it wins if both flags are set; a piece with neither flag takes the
  // last branch.
  if (isWater) {
    gameObject()->setActive(false);
    if (lv108) lv108->water();
  } else if (isCup) {
    // The cup's object stays active and only this drag component is switched off, whereas the
    // other pieces vanish entirely.
    setEnabled(false);
    if (lv108) lv108->cfb();
  } else {
    gameObject()->setActive(false);
    if (lv108) lv108->cfd();
  }
  arrivalEffects();
}

void LogicLv134Drag::describe(engine::ClassBuilder<LogicLv134Drag>& c) {
  describeLevelDrag(c);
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
