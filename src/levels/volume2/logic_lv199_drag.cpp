/*
 * Puts the level's own rules on top of the shared LevelDrag: entryOpen filters the targets, hit
 * reserves the one dropped on, and arrive settles the piece and counts it. The count and the list
 * of reserved targets are static, so the pieces share them. Start empties both, since statics
 * outlive the level's objects and would carry over into a restart.
 */
#include "levels/volume2/logic_lv199_drag.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float lv199TipSeconds = 0.45f;
}  // namespace

void LogicLv199Drag::Start() {
  LevelDrag::Start();
  count = 0;
  taken_.clear();
}

bool LogicLv199Drag::entryOpen(size_t i) const {
  return std::find(taken_.begin(), taken_.end(), endPs[i].get()) == taken_.end();
}

// The target is taken as soon as the piece is dropped on it, before the glide.
void LogicLv199Drag::hit(const Reach&) {
  if (endP) taken_.push_back(endP.get());
}

void LogicLv199Drag::arrive() {
  lowerShield();
  landed_ = true;
  engine::GameObject* piece = gameObject();
  if (father) piece->setParent(father.get(), true);
  setHitTestable(false);
  ++count;
  if (count == kPieces) {
    outcome::succeed(*this, isNeedTru ? tru.get() : nullptr);
  } else {
    outcome::playRight();
  }
  arrivalEffects();
}

void LogicLv199Drag::TipOut() {
  // A call while the piece is held does not use up the one tip, because tipped_ is set only past
  // this check.
  if (tipped_ || landed_ || isDrag || !tipTo) return;
  tipped_ = true;
  engine::Ref<LogicLv199Drag> me(this);
  engine::tween::moveWorld(gameObject(), tipTo->worldPosition(), lv199TipSeconds).ease(engine::Ease::OutBack)
      .onComplete([me] {
        if (me) me->oriP = me->gameObject()->localPosition();
      });
}

void LogicLv199Drag::describe(engine::ClassBuilder<LogicLv199Drag>& c) {
  describeLevelDrag(c);
  c.field("father", &LogicLv199Drag::father)
      .field("tipTo", &LogicLv199Drag::tipTo)
      .method("TipOut", &LogicLv199Drag::TipOut);
}
NOGGLE_COMPONENT(LogicLv199Drag)

}  // namespace levels
