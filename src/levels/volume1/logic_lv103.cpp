/*
 * Moves one weight between the hand, the table and the two pans of a beam. The pan loads in lr are
 * shared by the weights, so each one adds g when it lands and takes it off when picked up. A
 * landing goes from release through settleOnPan and restack to tilt, which turns the beam and may
 * report the win; a miss goes to tilt and setDown. While on a pan, the weight is a child of the
 * beam tp and rides with it.
 */
#include "levels/volume1/logic_lv103.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kTiltDegrees = 13;
constexpr float kTiltSeconds = 0.5f;
constexpr float kLv103GlideSeconds = 0.5f;
constexpr float kPanHalfWidth = 80;  // local units of the beam: how far from a pan's middle a weight may sit
constexpr int kOff = 2;
constexpr float kFloorHalfWidth = 420;  // a weight set down stays on the table
}  // namespace

void LogicLv103::Start() {
  DragLogic::Start();
  // A weight that begins on a pan counts from the start; side 2 means off the beam and has no
  // entry in lr.
  if (sideNow == 0 || sideNow == 1) lr[sideNow] += g;
}

void LogicLv103::press(const engine::PointerEvent& e) {
  if (end) return;
  int from = sideNow;
  if (sideNow == 0 || sideNow == 1) lr[sideNow] -= g;
  // The side is cleared before restack because the weight is still a child of the beam there, and
  // would otherwise be piled up again with those left behind.
  sideNow = kOff;
  restack(from);
  // No win check here: lifting a weight may level the beam, but the weight is still in the hand.
  tilt(false);
  engine::tween::killAll(gameObject());
  // Under lv, the weight in the hand no longer turns with the beam.
  if (lv) gameObject()->setParent(lv.get(), true);
  takeHold(e);
}

void LogicLv103::dragTo(const engine::PointerEvent& e) {
  if (end) return;
  follow(e);
  setHitTestable(false);
}

void LogicLv103::release() {
  scheduleEnableButton();
  if (end) return;
  Reach reach = measure();
  // The entry serves as an index into lr, so the -1 of a single endP has to be treated as a miss.
  if (reach.entry < 0 || !onGoal(reach)) {
    sideNow = kOff;
    tilt(true);
    setDown();
    return;
  }
  sideNow = reach.entry;
  lr[sideNow] += g;
  // This has to come before settleOnPan, since restack looks for the pile among the beam's
  // children and works in their local positions.
  if (tp) gameObject()->setParent(tp.get(), true);
  if (ifDoNotMoveToEnd) {
    if (isNeedMoveToEndClick) markMovedToEnd();
    if (isMoveToEndWin) framework::outcome::succeed(*this, nullptr);
  }
  if (isNeedMoveToEnd) settleOnPan();
  else tilt(true);
}

// The weight sets down on the pan where it was dropped, within the pan's width, on top of any weights already
// there; then the beam answers.
void LogicLv103::settleOnPan() {
  landedAt_ = ++landings_;
  restack(sideNow);
}

// The weights on a pan stand in a pile in the order they came down, so every label stays in sight.
void LogicLv103::restack(int side) {
  if (!tp || (side != 0 && side != 1)) return;
  engine::GameObject* pan = side < static_cast<int>(endPs.size()) && endPs[side] ? endPs[side].get() : endP.get();
  if (!pan) return;
  std::vector<LogicLv103*> pile;
  for (auto& child : tp->children())
    if (auto* w = child->getComponent<LogicLv103>(); w && w->sideNow == side) pile.push_back(w);
  std::sort(pile.begin(), pile.end(), [](auto* a, auto* b) { return a->landedAt_ < b->landedAt_; });
  engine::Vec3 goal = pan->localPosition();
  float y = goal.y;
  for (LogicLv103* w : pile) {
    engine::GameObject* obj = w->gameObject();
    engine::Vec3 at = obj->localPosition();
    // With a pan at x = -200, a weight dropped at -300 goes to -280, the edge. Heights add up from
    // the pan: after weights 60 and 40 high, the third stands 100 above the goal.
    engine::Vec3 to{std::clamp(at.x, goal.x - kPanHalfWidth, goal.x + kPanHalfWidth), y, at.z};
    y += obj->rectSize().y;
    // Weights already in place are left alone, except the one that just landed: the end of its
    // glide is what makes the beam answer. When restack is called from press, this weight is not
    // in the pile and no such answer follows.
    if (w != this && at == to) continue;
    auto glide = engine::tween::moveLocal(obj, to, kLv103GlideSeconds);
    if (w == this) glide.onComplete([me = engine::Ref<LogicLv103>(this)] {
      if (me) me->tilt(true);
    });
  }
}

void LogicLv103::setDown() {
  if (!hasFloor) return;
  engine::GameObject* self = gameObject();
  engine::Vec3 at = self->localPosition();
  // Only x is limited, so a weight let go at x = 500 ends at 420 on the floor line; without a
  // floor it stays where it was released.
  engine::tween::moveLocal(self, {std::clamp(at.x, -kFloorHalfWidth, kFloorHalfWidth), floorY, at.z}, kLv103GlideSeconds);
}

void LogicLv103::tilt(bool checkWin) {
  if (!tp) return;
  engine::GameObject* beam = tp.get();
  engine::Vec3 e = beam->localEuler;
  // Only the comparison counts, not the difference: loads of 5 and 3 tilt to 13 degrees just as 5
  // and 0 do, and the reverse gives -13.
  float z = lr[0] == lr[1] ? 0 : (lr[1] < lr[0] ? kTiltDegrees : -kTiltDegrees);
  engine::tween::killAll(beam);
  auto turn = engine::tween::rotateLocal(beam, {e.x, e.y, z}, kTiltSeconds);
  if (z != 0 || !checkWin) return;
  turn.onComplete([me = engine::Ref<LogicLv103>(this)] {
    // The loads are read again after the turn, as another weight may have moved meanwhile. Equal
    // loads level the beam, but the win also needs them to be 0, so 3 against 3 does not end the
    // level.
    if (!me || me->end || lr[0] != 0 || lr[0] != lr[1]) return;
    me->end = true;
    framework::outcome::succeed(*me, me->t.get());
  });
}

void LogicLv103::Update(float) {
  engine::GameObject* self = gameObject();
  // Changing parent with the place on screen kept can leave the beam's tilt in the weight's local
  // angle, so a weight out of line is turned back to its parent's line within about a frame.
  if (self->localEuler.z != 0) engine::tween::rotateLocal(self, {self->localEuler.x, self->localEuler.y, 0}, 1.0f / 60);
}

void LogicLv103::describe(engine::ClassBuilder<LogicLv103>& c) {
  describeShared(c);
  c.field("tp", &LogicLv103::tp).required()
      .field("lv", &LogicLv103::lv).required()
      .field("t", &LogicLv103::t).required()
      .field("sideNow", &LogicLv103::sideNow)
      .field("g", &LogicLv103::g)
      .field("hasFloor", &LogicLv103::hasFloor)
      .field("floorY", &LogicLv103::floorY)
      .check([](const LogicLv103& l, engine::SelfCheck& out) {
        if (l.sideNow < 0 || l.sideNow > 2) out.report("sideNow", "must be 0 (left pan), 1 (right pan) or 2 (off)");
        if (l.endPs.size() != 2) out.report("endPs", "needs the left pan and the right pan");
      });
}
NOGGLE_COMPONENT(LogicLv103)

}  // namespace levels
