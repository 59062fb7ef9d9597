/*
 * Counts landings reported through onDrop and, on the second, hands the piece its final target.
 * The drag component does the moving and winning; this class only changes its settings.
 */
#include "levels/volume3/logic_lv217.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"

namespace levels {

// Landing 1 shows looks[0] and hides the rest. A landing with no matching entry hides them all.
void LogicLv217::showLook() {
  for (size_t k = 0; k < looks.size(); ++k)
    if (looks[k]) looks[k]->setActive(static_cast<int>(k) == i - 1);
}

void LogicLv217::onDrop() {
  ++i;
  if (i > kLandingsBeforeFinal) return;
  showLook();
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
  if (dm && popUp) {
    // Where it popped up becomes its home: a drop that misses brings it back there, not to where it started.
    engine::Ref<framework::DragMoveBase> piece = dm;
    // The home is stored in local coordinates and read only when the move completes, because until
    // then the piece is still on its way.
    engine::tween::moveWorld(dm->gameObject(), popUp->worldPosition(), 0.25f).onComplete([piece] {
      if (piece) piece->oriP = piece->gameObject()->localPosition();
    });
  }
  // The first landing stops here, so the piece keeps its first target for another drop.
  if (i < kLandingsBeforeFinal || !dm) return;
  dm->isNeedMoveToEnd = true;
  dm->endP = endp;
}

void LogicLv217::describe(engine::ClassBuilder<LogicLv217>& c) {
  c.field("dm", &LogicLv217::dm).required()
      .field("endp", &LogicLv217::endp).required()
      .field("looks", &LogicLv217::looks)
      .field("popUp", &LogicLv217::popUp)
      .check([](const LogicLv217& l, engine::SelfCheck& out) {
        if (l.dm && !l.dm->isMoveToEndWin) out.report("dm", "must have isMoveToEndWin on: the final landing wins");
      });
}
NOGGLE_COMPONENT(LogicLv217)

}  // namespace levels
