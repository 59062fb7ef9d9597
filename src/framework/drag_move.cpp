/*
 * Adds level-specific switches to the shared drag logic. On release, an object with no goal is
 * sent back and marked as moved, one with lv36 leaves the decision to that logic, and the others
 * go through judgeDrop. An accepted drop runs EndDrogUnmoveToDo at once and EndDrogToDo when it is
 * finished, which for a gliding object happens in settle.
 */
#include "framework/drag_move.h"

#include <algorithm>

#include "framework/outcome.h"

namespace framework {

namespace {
constexpr float kGlideSeconds = 0.5f;
constexpr float kLv29RightEdge = 250;
constexpr int kLv73Objects = 3;
}  // namespace

void DragMove::Start() {
  DragLogic::Start();
  // The counter is shared by all DragMoves, so a value left by an earlier level would otherwise
  // carry over.
  lv73count = 0;
}

void DragMove::press(const engine::PointerEvent& e) {
  if (lv73) return;
  takeHold(e);
}

void DragMove::dragTo(const engine::PointerEvent& e) {
  if (lv73) return;
  follow(e);
  if (isLv29 && gameObject()->localPosition().x > kLv29RightEdge) {
    engine::Vec3 p = gameObject()->localPosition();
    p.x = kLv29RightEdge;
    gameObject()->setLocalPosition(p);
  }
  // Otherwise the dragged object itself would catch the hits meant for whatever lies beneath it.
  setHitTestable(false);
}

void DragMove::release() {
  if (lv73) return;
  scheduleEnableButton();
  if (!endP && !lv36 && !isNeedMoreEndP) {
    sendBack();
    markMovedToEnd();
    return;
  }
  if (lv36) {
    lv36->dropped();
    StartCoroutine(backUnlessLv36Solved());
    return;
  }
  judgeDrop();
}

// The level 36 logic has had a moment to decide whether the drop solved the level.
engine::Task DragMove::backUnlessLv36Solved() {
  // The wait lets dontMoveToOri be set before it is read; without it, a drop that solves the level
  // slightly later would still glide back.
  co_await engine::wait(0.03f);
  if (lv36 && lv36->dontMoveToOri) co_return;
  glideBack(kGlideSeconds);
  outcome::vibrateIfAllowed();
  outcome::playWrong();
}

void DragMove::judgeDrop() {
  Reach reach = measure();
  // Done before the goal test, but a miss has entry -1, so the flags keep their last values.
  markSpot(reach.entry);
  if (!onGoal(reach)) {
    outcome::markRetry();
    sendBack();
    return;
  }
  EndDrogUnmoveToDo.call();
  if (ifDoNotMoveToEnd) {
    markMovedToEnd();
    EndDrogToDo.call();
    if (isMoveToEndWin) win();
  }
  if (isNeedMoveToEnd && endP) {
    // The object may be destroyed during the glide; the Ref then tests false and settle is
    // skipped.
    glideOntoGoal(kGlideSeconds).onComplete([self = engine::Ref<DragMove>(this)] {
      if (self) self->settle();
    });
    return;
  }
  EndDrogToDo.call();
}

void DragMove::markSpot(int entry) {
  if (!logicLv83 || entry < 0) return;
  std::vector<bool>& spots = logicLv83->bs;
  // Only ever grows the list. With four goals and entry 2, the flags become false, false, true,
  // false.
  spots.resize(std::max(spots.size(), endPs.size()));
  for (size_t k = 0; k < spots.size(); ++k) spots[k] = static_cast<int>(k) == entry;
}

void DragMove::settle() {
  if (isLv73) {
    // The lock makes press, dragTo and release return early, so each object is counted once and
    // the third one wins.
    lv73 = true;
    if (++lv73count == kLv73Objects) win();
  }
  markMovedToEnd();
  EndDrogToDo.call();
  if (isMoveToEndWin) win();
  if (isLv84) {
    // The goal's place becomes the new home: with endP cleared, a later release takes the no-goal
    // path, and any glide back ends here.
    isNeedMoveToEnd = false;
    endP = nullptr;
    oriP = gameObject()->localPosition();
  }
  if (isNeedMoveToEndThenDes) gameObject()->setActive(false);
}

void DragMove::describe(engine::ClassBuilder<DragMove>& c) {
  describeShared(c);
  c.field("isLv73", &DragMove::isLv73)
      .field("isLv29", &DragMove::isLv29)
      .field("logicLv83", &DragMove::logicLv83)
      .field("isLv84", &DragMove::isLv84)
      .field("lv36", &DragMove::lv36)
      .field("isNeedMoveToEndThenDes", &DragMove::isNeedMoveToEndThenDes);
}
NOGGLE_COMPONENT(DragMove)

}  // namespace framework
