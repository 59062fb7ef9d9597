/*
 * Turns the drag's outcomes into place reports: a hit moves the piece's claim from its old place
 * to the new one, and being sent back gives the claim up. `place_` remembers the claim between
 * drags, -1 meaning none.
 */
#include "levels/volume3/logic_lv270_drag.h"

#include "framework/control_sound.h"
#include "levels/volume3/logic_lv270.h"

namespace levels {

void LogicLv270Drag::hit(const Reach& reach) {
  if (!lv270) return;
  // The old place is freed before the new one is taken, so the piece never counts twice.
  if (place_ >= 0) lv270->MoveOut(place_, false);
  place_ = lv270->placeIndex(endP.get());
  lv270->MoveIn(place_);
  if (auto* sound = framework::ControlSound::instance) sound->PlayEffect("click");
}

// The last piece in may have won the level: the shield then stays up.
void LogicLv270Drag::arrive() {
  if (!lv270 || !lv270->won()) lowerShield();
  arrivalEffects();
}

void LogicLv270Drag::sendBack() {
  if (place_ >= 0 && lv270) {
    // The claim is cleared before the report, which may win the level on the spot by removing a
    // surplus piece.
    int left = place_;
    place_ = -1;
    endP = {};
    lv270->MoveOut(left, true);
  }
  LevelDrag::sendBack();
}

void LogicLv270Drag::describe(engine::ClassBuilder<LogicLv270Drag>& c) {
  describeLevelDrag(c);
  c.field("lv270", &LogicLv270Drag::lv270).required()
      .check([](const LogicLv270Drag& d, engine::SelfCheck& out) {
        if (!d.isNeedMoreEndP || !d.isNeedMoveToEnd) out.report("isNeedMoreEndP", "a piece needs isNeedMoreEndP and isNeedMoveToEnd");
      });
}
NOGGLE_COMPONENT(LogicLv270Drag)

}  // namespace levels
