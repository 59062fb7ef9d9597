/*
 * Turns two-finger movement into the answer of several levels. Update compares the distance
 * between touches 0 and 1 with that of the last evaluated frame and passes Spread or Pinch to
 * react, where the first mode flag set picks the response. Zooms hold isAct until their completion
 * method runs, and a decided level leaves it set. Level 98 with both a jar and a lid skips this
 * path and tracks its two fingers by id through grip98, pull98 and letGo98. Start must run first,
 * because zooms are multiples of mapInitScale and the lid moves relative to lidHome_.
 */
#include "levels/volume1/logic_lv21.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace {
constexpr float kLv21ZoomSeconds = 0.5f;
// Leaves room for rounding when zoom checks whether the object is at the expected scale.
constexpr float kSameScale = 0.00001f;

bool began(const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; }
bool moved(const engine::Touch& t) { return t.phase == engine::TouchPhase::Moved; }
bool down(const engine::Touch& t) { return t.phase != engine::TouchPhase::Ended; }
constexpr float kLidWiggleSeconds = 0.36f;
constexpr float kLidWiggleDegrees = 7;
constexpr float kLidSettleSeconds = 0.15f;
}  // namespace

void LogicLv21::Start() {
  mapInitScale = gameObject()->localScale;
  if (lv98Lid) lidHome_ = lv98Lid->localPosition();
}

void LogicLv21::rememberTouches() {
  auto& in = engine::Input::get();
  oldPosition1 = flat(in.getTouch(0).position);
  oldPosition2 = flat(in.getTouch(1).position);
}

void LogicLv21::OnPointerDown(const engine::PointerEvent&) {
  if (engine::Input::get().touchCount() >= 2) rememberTouches();
  else if (isLv69 && !isAct) strain69();
}

void LogicLv21::Update(float) {
  auto& in = engine::Input::get();
  // Handled before the two-finger test below, because a single finger tugging the lid must still
  // get its wiggle.
  if (isLv98 && lv98Hold && lv98Lid) {
    if (!isAct) update98();
    return;
  }
  if (isAct || in.touchCount() < 2) return;
  engine::Touch a = in.getTouch(0), b = in.getTouch(1);
  // A landing finger sets a new baseline, so the gap to a finger already down is not taken for a
  // spread: the distance before equals the distance now, and no gesture fires this frame. Whether
  // a finger is on the object is settled here for the whole gesture.
  if (began(a) || began(b)) {
    rememberTouches();
    widened_ = 0;
    fingerOnObject_ = touches(a) || touches(b);
  }
  if (!moved(a) && !moved(b)) return;
  float now = (a.position - b.position).length();
  float before = engine::Vec3::distance(oldPosition1, oldPosition2);
  // A running sum, so closing the fingers takes width back: distances of 200, 230 and 220 pixels
  // leave widened_ at 20.
  widened_ += now - before;
  if (now - before > 0) react(Gesture::Spread, a, b);
  else if (now - before < 0) react(Gesture::Pinch, a, b);
  oldPosition1 = flat(a.position);
  oldPosition2 = flat(b.position);
}

// The finger moved since `before` mostly along +y (alongX false) or +x (alongX true).
bool LogicLv21::fingerMovedMostly(const engine::Touch& finger, const engine::Vec3& before, bool alongX) const {
  float dx = finger.position.x - before.x, dy = finger.position.y - before.y;
  float along = alongX ? dx : dy, across = alongX ? dy : dx;
  // A move of 10 along and -4 across passes; 5 and 5 does not, nor does any move backwards.
  return along > 0 && along > std::fabs(across);
}

void LogicLv21::react(Gesture g, const engine::Touch& a, const engine::Touch& b) {
  bool spread = g == Gesture::Spread;
  if (isLv59) {
    // The object starts at 1, so a spread does nothing here until a pinch has brought it to 0.5.
    if (spread) zoom(0.5f, 1, &LogicLv21::zoomDone);
    else zoom(1, 0.5f, &LogicLv21::zoomDone);
  } else if (isLv69) {
    if (spread && spreadFarEnough69(widened_)) fillBar69();
  } else if (isLv98) {
    // The fingers must have come down on the object: two fingers pulled apart anywhere do not count.
    bool upperIsFirst = oldPosition2.y < oldPosition1.y;
    // The upper finger is the one that must move up. The old positions still hold the previous
    // frame, because Update overwrites them only after react returns.
    if (spread && fingerOnObject_ && fingerMovedMostly(upperIsFirst ? a : b, upperIsFirst ? oldPosition1 : oldPosition2, false)) {
      isAct = true;
      if (lv98obj) lv98obj->setActive(true);
      succeed();
    }
  } else if (isLv101) {
    if (spread) zoom(1, 3, &LogicLv21::zoomedIn101);
    else zoom(3, 1, &LogicLv21::zoomedOut101);
  } else if (isLv157) {
    // Spread on the object itself: two fingers pulled apart elsewhere on the screen open nothing.
    if (spread && fingerOnObject_) zoom(1, 2.5f, &LogicLv21::zoomedIn157);
  } else if (isLv172) {
    // The right-hand finger must be the one moving, and towards the right; pulling the left one
    // away does not count.
    bool rightIsFirst = oldPosition1.x > oldPosition2.x;
    if (spread && fingerMovedMostly(rightIsFirst ? a : b, rightIsFirst ? oldPosition1 : oldPosition2, true)) {
      isAct = true;
      // Only the x scale changes, so the piece widens without growing taller.
      if (ban) engine::tween::scaleTo(ban.get(), {1, ban->localScale.y, ban->localScale.z}, kLv21ZoomSeconds);
      succeed();
    }
  } else if (spread) {
    zoom(1, 4, &LogicLv21::zoomedIn21);
  } else {
    zoom(4, 1, &LogicLv21::zoomDone);
    // Update calls react only with isAct false, so isAct being true here means that zoom really
    // started. A pinch at normal size leaves the detail alone.
    if (isAct && zoomDetail) zoomDetail->setActive(false);  // the detail goes as soon as the zoom back starts
  }
}

// The check on the current scale makes a repeated gesture harmless: in level 21 a second spread
// finds the object at 4, not 1, and returns. Once started, the zoom blocks fingers through isAct,
// so the completion must either clear it or finish the level.
void LogicLv21::zoom(float from, float to, void (LogicLv21::*completion)()) {
  engine::GameObject* self = gameObject();
  if ((self->localScale - mapInitScale * from).length() > kSameScale) return;
  isAct = true;
  engine::Ref<LogicLv21> me(this);
  engine::tween::scaleTo(self, mapInitScale * to, kLv21ZoomSeconds).onComplete([me, completion] {
    if (me) (me.get()->*completion)();
  });
}

void LogicLv21::zoomedIn21() {
  isAct = false;
  if (zoomDetail) zoomDetail->setActive(true);
}

void LogicLv21::zoomedIn101() {
  isAct = false;
  if (!dm101) return;
  dm101->endP = endp101;
  dm101->isNeedMoveToEnd = true;
}

void LogicLv21::zoomedOut101() {
  isAct = false;
  if (!dm101) return;
  dm101->endP = nullptr;
  dm101->isNeedMoveToEnd = false;
}

// Unlike the other zoom endings this one leaves isAct set, because the level is decided.
void LogicLv21::zoomedIn157() {
  if (g1) g1->setActive(false);
  if (g2) g2->setActive(false);
  if (d2) d2->setActive(true);
  succeed();
  gameObject()->setActive(false);
}

void LogicLv21::fillBar69() {
  // Set first: it keeps Update from filling the bar twice and stops a strain69 under way from
  // sending the head back down during the climb.
  isAct = true;
  if (cjl) engine::tween::fillTo(cjl->gameObject(), 1, kLv21ZoomSeconds);
  engine::Ref<LogicLv21> me(this);
  auto done = [me] {
    if (me) me->succeed();
  };
  // The win follows the head's climb; a template without a head still wins when the bar is full.
  if (head) engine::tween::moveLocal(head.get(), {134, 345, 0}, kLv21ZoomSeconds).onComplete(done);
  else engine::tween::custom(gameObject(), kLv21ZoomSeconds, [](float) {}).onComplete(done);
}

bool LogicLv21::touches(const engine::Touch& finger) const { return touches(gameObject(), finger); }

bool LogicLv21::touches(const engine::GameObject* obj, const engine::Touch& finger) const {
  engine::Vec3 at = engine::Input::screenToWorld(finger.position);
  return obj->containsWorldPoint({at.x, at.y});
}

// Level 98 as a player means it: one hand holds the jar, the other pulls the lid up off it.
void LogicLv21::update98() {
  const auto& fingers = engine::Input::get().touches();
  // Fingers are looked up by id because a position in the list can pass to another finger when one
  // lifts. A finger in its Ended phase counts as gone.
  auto byId = [&](int id) -> const engine::Touch* {
    for (const auto& f : fingers)
      if (f.fingerId == id && down(f)) return &f;
    return nullptr;
  };
  if (pullFinger_ >= 0) {
    const engine::Touch* puller = byId(pullFinger_);
    const engine::Touch* holder = byId(holdFinger_);
    // The holder must stay on the jar, but the puller is not tested against the lid, so it may run
    // ahead of the lid's limited rise.
    if (puller && holder && touches(lv98Hold.get(), *holder)) {
      pull98(*puller);
      return;
    }
    letGo98();
  }
  // A grip begins only in a frame where one of the two fingers lands; after a slip, sliding back
  // onto the jar does not renew it.
  if (fingers.size() >= 2 && down(fingers[0]) && down(fingers[1]) && (began(fingers[0]) || began(fingers[1])))
    grip98(fingers[0], fingers[1]);
  if (pullFinger_ >= 0) return;
  // Tugged without the jar held, the lid only strains against the jar and creaks.
  for (const auto& f : fingers) {
    // The finger is remembered by id, so its later moves keep tugging even after it has left the
    // lid.
    if (began(f) && touches(lv98Lid.get(), f)) lidFinger_ = f.fingerId;
    if (f.fingerId == lidFinger_ && (began(f) || moved(f))) wiggleLid98();
  }
}

// The upper finger must land on the lid while the lower one rests on the jar.
void LogicLv21::grip98(const engine::Touch& a, const engine::Touch& b) {
  const engine::Touch& upper = a.position.y >= b.position.y ? a : b;
  const engine::Touch& lower = &upper == &a ? b : a;
  // Both places are checked before any state changes, so a failed grip leaves the lid free to
  // wiggle.
  if (!touches(lv98Lid.get(), upper) || !touches(lv98Hold.get(), lower)) return;
  pullFinger_ = upper.fingerId;
  holdFinger_ = lower.fingerId;
  lidFinger_ = -1;
  pullStart_ = inLidParent(upper);
  // A wiggle or settle tween would fight the pull over the lid's angle and position. The flag and
  // angle are reset here too, without relying on the wiggle's own ending.
  engine::tween::killAll(lv98Lid.get());
  wiggling_ = false;
  lv98Lid->localEuler.z = 0;
}

// The lid rises with the pulling finger and comes off once pulled far enough, mostly straight up.
void LogicLv21::pull98(const engine::Touch& puller) {
  engine::Vec2 pulled = inLidParent(puller) - pullStart_;
  float rise = std::clamp(pulled.y, 0.0f, lv98Pull);
  lv98Lid->setLocalPosition(lidHome_ + engine::Vec3{0, rise, 0});
  // With lv98Pull at 120, a pull of (30, 150) lifts the lid by 120 and takes it off; (130, 120)
  // lifts it just as high but is too slanted, so the lid stays in hand.
  if (pulled.y < lv98Pull || pulled.y <= std::fabs(pulled.x)) return;
  isAct = true;
  lv98Lid->setActive(false);
  if (lv98obj) lv98obj->setActive(true);
  succeed();
}

// A grip let go too early: the lid settles back onto the jar.
void LogicLv21::letGo98() {
  pullFinger_ = holdFinger_ = -1;
  engine::tween::moveLocal(lv98Lid.get(), lidHome_, kLidSettleSeconds);
}

void LogicLv21::wiggleLid98() {
  // Called for each move of the finger, so without this guard the creak and the wiggle would
  // restart from frame to frame.
  if (wiggling_) return;
  wiggling_ = true;
  if (!lv98Creak.empty() && framework::ControlSound::instance)
    framework::ControlSound::instance->PlayEffect(lv98Creak);
  engine::Ref<LogicLv21> me(this);
  engine::tween::custom(lv98Lid.get(), kLidWiggleSeconds, [me](float k) {
    if (me) me->lv98Lid->localEuler.z = kLidWiggleDegrees * engine::dampedWave(k, 1.5f);
  }).ease(engine::Ease::Linear).onComplete([me] {
    if (!me) return;
    me->lv98Lid->localEuler.z = 0;
    me->wiggling_ = false;
  });
}

// Works in the lid's parent space, where its local position and lv98Pull are measured, so the lid
// keeps pace with the finger whatever the parent's scale. Without a parent, world coordinates
// serve as local ones.
engine::Vec2 LogicLv21::inLidParent(const engine::Touch& finger) const {
  engine::Vec3 at = engine::Input::screenToWorld(finger.position);
  const engine::GameObject* parent = lv98Lid->parent();
  if (!parent) return {at.x, at.y};
  return parent->worldMatrix().inverse().apply({at.x, at.y});
}

// Level 69 asks for a real spread that starts on the giraffe, not a twitch of two fingers anywhere.
bool LogicLv21::spreadFarEnough69(float widening) {
  if (lv69Spread <= 0) return true;
  // Subtracting two converted points cancels the canvas offset and leaves the scale. At 2 pixels
  // per unit, an lv69Spread of 100 asks for 200 pixels of widening.
  float pixelsPerUnit = engine::Input::canvasToScreen({1, 0}).x - engine::Input::canvasToScreen({0, 0}).x;
  return fingerOnObject_ && widening >= lv69Spread * pixelsPerUnit;
}

// One finger on the giraffe: it strains its head up for a moment, but the leaves stay out of reach.
void LogicLv21::strain69() {
  // from is read off the head's present position; a second strain begun halfway would take the
  // raised spot for home, and the head would creep upwards.
  if (!head || straining_) return;
  straining_ = true;
  engine::Ref<LogicLv21> me(this);
  engine::Vec3 from = head->localPosition();
  engine::tween::moveLocal(head.get(), from + engine::Vec3{0, 30, 0}, 0.15f).onComplete([me, from] {
    if (!me || me->isAct) return;
    engine::tween::moveLocal(me->head.get(), from, 0.2f).onComplete([me] {
      if (me) me->straining_ = false;
    });
  });
}

void LogicLv21::succeed() { framework::outcome::succeed(*this, isNeedT ? t.get() : nullptr); }

void LogicLv21::ToWin() { framework::outcome::reportWin(); }

void LogicLv21::describe(engine::ClassBuilder<LogicLv21>& c) {
  c.field("isLv59", &LogicLv21::isLv59)
      .field("isLv69", &LogicLv21::isLv69)
      .field("isLv98", &LogicLv21::isLv98)
      .field("isLv101", &LogicLv21::isLv101)
      .field("isLv157", &LogicLv21::isLv157)
      .field("isLv172", &LogicLv21::isLv172)
      .field("cjl", &LogicLv21::cjl).requiredWhen(&LogicLv21::isLv69)
      .field("head", &LogicLv21::head).requiredWhen(&LogicLv21::isLv69)
      .field("lv69Spread", &LogicLv21::lv69Spread)
      .field("lv98obj", &LogicLv21::lv98obj).requiredWhen(&LogicLv21::isLv98)
      .field("lv98Hold", &LogicLv21::lv98Hold)
      .field("lv98Lid", &LogicLv21::lv98Lid)
      .field("lv98Pull", &LogicLv21::lv98Pull)
      .field("lv98Creak", &LogicLv21::lv98Creak)
      .field("dm101", &LogicLv21::dm101).requiredWhen(&LogicLv21::isLv101)
      .field("endp101", &LogicLv21::endp101).requiredWhen(&LogicLv21::isLv101)
      .field("g1", &LogicLv21::g1).requiredWhen(&LogicLv21::isLv157)
      .field("g2", &LogicLv21::g2).requiredWhen(&LogicLv21::isLv157)
      .field("d2", &LogicLv21::d2).requiredWhen(&LogicLv21::isLv157)
      .field("ban", &LogicLv21::ban).requiredWhen(&LogicLv21::isLv172)
      .field("zoomDetail", &LogicLv21::zoomDetail)
      .field("t", &LogicLv21::t).requiredWhen(&LogicLv21::isNeedT)
      .field("isNeedT", &LogicLv21::isNeedT)
      .method("ToWin", &LogicLv21::ToWin)
      .check([](const LogicLv21& l, engine::SelfCheck& out) {
        if (l.lv98Hold) out.needs("lv98Lid", l.lv98Lid, "lv98Hold is set: the other finger pulls the lid");
        if (l.lv98Lid) out.needs("lv98Hold", l.lv98Hold, "lv98Lid is set: one finger must hold the jar");
        // pull98 clamps the rise between 0 and this value, and std::clamp needs an upper bound
        // that is not below the lower one.
        if (l.lv98Pull <= 0) out.report("lv98Pull", "must be more than 0");
      });
}
NOGGLE_COMPONENT(LogicLv21)

}  // namespace levels
