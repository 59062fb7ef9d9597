/*
 * Carries a dragged object from the first touch to the verdict on its drop. The pointer handlers
 * call press, dragTo and release, and most events are also passed to an EventTrigger on the same
 * object. In DragMoveBase, release raises the shield and judgeRelease measures the drop, then
 * calls accept or missed. Those paths lower the shield again, at once or after a glide, except
 * when acceptWhereItLies wins directly. The state they share is oriP, the home position taken in
 * Start, temp, the grip offset, and endP, the goal to glide to.
 */
#include "framework/drag_move_base.h"

#include <algorithm>

#include "core/game_sence_view_ctr.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "framework/click_to_pass_logic.h"
#include "framework/outcome.h"

namespace framework {

namespace {

// Several goals start from this distance, so a drop with no goal to try counts as far away.
constexpr float kNoGoalTried = 100;
constexpr float kGlideBackSeconds = 0.5f;

}  // namespace

// --- DragLogic ---

void DragLogic::Start() { oriP = gameObject()->localPosition(); }

void DragLogic::ToWin() { outcome::reportWin(); }

unsigned DragLogic::pointerHandlers() const {
  return engine::kHandlesDown | engine::kHandlesUp | engine::kHandlesBeginDrag | engine::kHandlesDrag |
         engine::kHandlesEndDrag;
}

// An EventTrigger beside the drag logic hears the same finger, so a template can bind holds on a dragged object.
engine::EventTrigger* DragLogic::trigger() const { return gameObject()->getComponent<engine::EventTrigger>(); }

void DragLogic::OnPointerDown(const engine::PointerEvent& e) {
  // Tells OnBeginDrag that the press has been handled, so it does not build a second one.
  pressed_ = true;
  press(e);
  if (auto* t = trigger()) t->OnPointerDown(e);
}

void DragLogic::OnDrag(const engine::PointerEvent& e) {
  // A disabled component stops moving the object, but the trigger still hears the drag.
  if (enabled()) dragTo(e);
  if (auto* t = trigger()) t->OnDrag(e);
}

void DragLogic::OnBeginDrag(const engine::PointerEvent& e) {
  if (auto* t = trigger()) t->OnBeginDrag(e);
  // Only a drag that arrives without a press on this object goes on from here.
  if (pressed_) return;
  heldByDrag_ = true;
  engine::PointerEvent atPress = e;
  // Steps back to where the finger was before this movement: at canvas x 120 with a delta of 20,
  // the press is placed at 100. The grip offset is then right and the first 20 units are not lost.
  atPress.canvas = e.canvas - e.deltaCanvas;
  atPress.screen = engine::Input::canvasToScreen(atPress.canvas);
  atPress.world = engine::Input::screenToWorld(atPress.screen);
  atPress.deltaCanvas = {0, 0};
  press(atPress);
}

void DragLogic::OnPointerUp(const engine::PointerEvent& e) {
  pressed_ = false;
  letGo();
  if (auto* t = trigger()) t->OnPointerUp(e);
}

void DragLogic::OnEndDrag(const engine::PointerEvent&) {
  // A drag that began with a press lets go in OnPointerUp; doing it here as well would judge the
  // same drop twice.
  if (!heldByDrag_) return;
  heldByDrag_ = false;
  letGo();
}

void DragLogic::letGo() {
  // dragTo may have turned hit testing off before the component was disabled, so it is restored
  // even though the drop is not judged.
  if (enabled()) release();
  else setHitTestable(true);
}

void DragLogic::takeHold(const engine::PointerEvent& e) {
  engine::Vec3 at = gameObject()->worldPosition();
  // Keeps the grip so the object does not jump to the finger: gripped at 5 with the object at 3,
  // the offset is 2, and a finger at 9 puts the object at 7.
  temp = {e.world.x - at.x, e.world.y - at.y, 0};
}

void DragLogic::follow(const engine::PointerEvent& e) {
  engine::GameObject* obj = gameObject();
  obj->setWorldPosition({e.world.x - temp.x, e.world.y - temp.y, 0});
  obj->z = 0;
}

void DragLogic::setHitTestable(bool on) {
  if (auto* image = gameObject()->getComponent<engine::Image>()) image->raycastTarget = on;
  if (auto* text = gameObject()->getComponent<engine::Text>()) text->raycastTarget = on;
}

// With a single goal, entry stays -1 and only the distance matters. With several, the first open
// goal within maxDisdance is taken, not the nearest, so the order of endPs decides where ranges
// overlap. If none is in range, the distance is that of the last goal tried.
DragLogic::Reach DragLogic::measure() {
  engine::Vec3 at = gameObject()->worldPosition();
  if (!isNeedMoreEndP) return {endP ? engine::Vec3::distance(at, endP->worldPosition()) : kNoGoalTried, -1};
  Reach r{kNoGoalTried, -1};
  for (size_t i = 0; i < endPs.size(); ++i) {
    if (!endPs[i] || !entryOpen(i)) continue;
    r.distance = engine::Vec3::distance(at, endPs[i]->worldPosition());
    if (r.distance <= maxDisdance) {
      // glideOntoGoal reads endP, so the goal that was hit has to be stored there.
      endP = endPs[i];
      r.entry = static_cast<int>(i);
      break;
    }
  }
  return r;
}

// Switches off the object's own button and hit testing, so it stays where it is, then tells the go
// button's logic that its condition is met.
void DragLogic::markMovedToEnd() {
  if (!isNeedMoveToEndClick) return;
  if (auto* button = gameObject()->getComponent<engine::Button>()) button->setEnabled(false);
  setHitTestable(false);
  if (ClickToPassLogic::Instance) ClickToPassLogic::Instance->movedToEnd = true;
}

void DragLogic::judgeRelease() {
  scheduleEnableButton();
  // Without any goal there is nothing to miss: every release counts as moved, even if the object
  // then glides home.
  if (!endP && !isNeedMoreEndP) {
    sendBack();
    markMovedToEnd();
    return;
  }
  Reach reach = measure();
  if (onGoal(reach)) accept(reach);
  else missed();
}

void DragLogic::sendBack() {
  if (!isNeedMoveToOri) return;
  glideBack(kGlideBackSeconds);
  backFeedback();
}

void DragLogic::win() { outcome::succeed(*this, isNeedTru ? tru.get() : nullptr); }

void DragLogic::backFeedback() {
  if (!ifMoveToOriNeedTip) return;
  outcome::vibrateIfAllowed();
  outcome::playWrong();
}

engine::Tween DragLogic::glideBack(float seconds) { return engine::tween::moveLocal(gameObject(), oriP, seconds); }

engine::Tween DragLogic::glideOntoGoal(float seconds) {
  // Reads endP directly, so call it only after a goal has been set or found by measure.
  return engine::tween::moveWorld(gameObject(), endP->worldPosition(), seconds);
}

// --- DragMoveBase ---

void DragMoveBase::ToLose() { outcome::reloadLevel(); }

// Checked on press and on drag but not on release, so a drag that has already begun is still
// judged when a second finger is down.
bool DragMoveBase::heldBackByTwoFingers() const { return cantTowFinger && engine::Input::get().touchCount() > 1; }

void DragMoveBase::press(const engine::PointerEvent& e) {
  if (heldBackByTwoFingers()) return;
  takeHold(e);
}

void DragMoveBase::dragTo(const engine::PointerEvent& e) {
  if (heldBackByTwoFingers()) return;
  isDrag = true;
  follow(e);
  if (isNeedMaxMin) keepInBox();
  setHitTestable(false);
}

void DragMoveBase::keepInBox() {
  engine::GameObject* obj = gameObject();
  engine::Vec3 p = obj->localPosition();
  // The upper limit is applied first, then the lower one.
  p.y = std::max(std::min(p.y, maxy), miny);
  p.x = std::min(p.x, maxx);
  // Only the left edge is remembered, as only reaching minx calls the handlers. With minx -100, a
  // drag to -130 is put at -100 and calls them; being stopped at maxx does not. Since follow
  // places the object by the finger again, each further drag event beyond the edge calls them
  // again.
  bool atMin = p.x < minx;
  if (atMin) p.x = minx;
  // Written before the call, so the handlers see the object inside the box.
  obj->setLocalPosition(p);
  if (atMin) TouchMaxOrMinToDo.call();
}

void DragMoveBase::release() {
  // A tap that never became a drag ends here: no shield, no haveMoved and no judging.
  if (!isDrag) return;
  isDrag = false;
  outcome::showShield();  // stays up while the object glides
  haveMoved = true;
  judgeRelease();
}

void DragMoveBase::missed() {
  outcome::markRetry();
  sendBack();
}

void DragMoveBase::accept(const Reach&) {
  // This switch is tested first, so it wins over isNeedMoveToEnd when both are on.
  if (ifDoNotMoveToEnd) {
    acceptWhereItLies();
    return;
  }
  if (!isNeedMoveToEnd) {
    acceptWithoutGlide();
    return;
  }
  // The shield stays up during the glide, until settle lowers it. The Ref skips settle if the
  // object is destroyed on the way.
  glideOntoGoal(moveTime).onComplete([self = engine::Ref<DragMoveBase>(this)] {
    if (self) self->settle();
  });
}

void DragMoveBase::sendBack() {
  // With no glide there is no completion callback to lower the shield, so it is lowered now.
  if (!isNeedMoveToOri) {
    outcome::hideShield();
    return;
  }
  glideBack(moveTime).onComplete(outcome::hideShield);
  backFeedback();
}

void DragMoveBase::acceptWhereItLies() {
  markMovedToEnd();
  EndDrogToDo.call();
  // When the drop wins, the shield raised in release is left up.
  if (isMoveToEndWin) win();
  else outcome::hideShield();
}

void DragMoveBase::acceptWithoutGlide() {
  outcome::hideShield();
  EndDrogToDo.call();
  if (ifMoveToEndThenDisactive) gameObject()->setActive(false);
  // From now on letGo takes its disabled branch, which makes the object hit-testable again but
  // never judges a drop.
  if (ifMoveToEndThenCantMove) setEnabled(false);
}

void DragMoveBase::settle() {
  // Lowered before the handlers and win run, so a shield raised by either of them is not taken
  // away again.
  outcome::hideShield();
  markMovedToEnd();
  EndDrogToDo.call();
  if (ifMoveToEndThenColor0) fadeOut();
  if (ifMoveToEndThenDisactive) {
    gameObject()->setActive(false);
    fadeOut();
  }
  if (isMoveToEndWin) win();
  if (ifMoveToEndThenCantMove) setEnabled(false);
}

void DragMoveBase::fadeOut() {
  // A clear image can still catch touches, so transparency alone would leave an invisible
  // obstacle.
  setHitTestable(false);
  const engine::Color clear{1, 1, 1, 0};
  if (auto* image = gameObject()->getComponent<engine::Image>()) image->color = clear;
  if (auto* text = gameObject()->getComponent<engine::Text>()) text->color = clear;
}

// A goal that can never be reached, or a marking with no go button to tell, shows only as a drag that does
// nothing, so the template is told at once.
void DragLogic::checkGoals(engine::SelfCheck& out) const {
  // none_of is true for an empty list as well, so both no entries and only unset entries are
  // reported.
  if (isNeedMoreEndP && std::none_of(endPs.begin(), endPs.end(), [](auto& p) { return static_cast<bool>(p); }))
    out.report("endPs", "needed when isNeedMoreEndP is on, but has no goal set");
  bool hasGoal = endP || isNeedMoreEndP;
  if (hasGoal && maxDisdance <= 0) out.report("maxDisdance", "must be more than 0 for a drop to reach the goal");
  if (!isNeedMoveToEndClick) return;
  // Climbs to the topmost parent, because the go button's logic may sit in a different branch from
  // the dragged object.
  const engine::GameObject* root = gameObject();
  while (root->parent()) root = root->parent();
  if (!root->getComponentInChildren<ClickToPassLogic>(true))
    out.report("isNeedMoveToEndClick", "is on, but the level has no ClickToPassLogic whose go button it tells");
}

void DragMoveBase::describe(engine::ClassBuilder<DragMoveBase>& c) {
  describeShared(c);
  c.field("moveTime", &DragMoveBase::moveTime)
      .field("cantTowFinger", &DragMoveBase::cantTowFinger)
      .field("isNeedMaxMin", &DragMoveBase::isNeedMaxMin)
      .field("minx", &DragMoveBase::minx)
      .field("miny", &DragMoveBase::miny)
      .field("maxx", &DragMoveBase::maxx)
      .field("maxy", &DragMoveBase::maxy)
      .field("ifMoveToEndThenDisactive", &DragMoveBase::ifMoveToEndThenDisactive)
      .field("ifMoveToEndThenColor0", &DragMoveBase::ifMoveToEndThenColor0)
      .field("ifMoveToEndThenCantMove", &DragMoveBase::ifMoveToEndThenCantMove)
      .method("ToLose", &DragMoveBase::ToLose)
      .check([](const DragMoveBase& d, engine::SelfCheck& out) {
        // Equal limits are accepted: they pin the object on that axis.
        if (d.isNeedMaxMin && (d.minx > d.maxx || d.miny > d.maxy))
          out.report("isNeedMaxMin", "the box has its minimum above its maximum (minx..maxx, miny..maxy)");
      });
}
NOGGLE_COMPONENT(DragMoveBase)

}  // namespace framework
