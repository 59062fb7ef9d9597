/*
 * Wins once two independent goals are met, a picture rubbed away and a button pressed. Update
 * takes a sample from probe, adds up the distance between successive samples on the spot and fades
 * the picture by the share done. missZero and b record the goals; whichever is reached second
 * finds the other set and calls win, so win runs once.
 */
#include "levels/volume2/logic_lv151.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kSlide = -150, kLv151SlideSeconds = 0.5f;
constexpr float kLv151WinAfter = 0.8f;

// The spot and the probe are compared on the screen's plane.
}  // namespace

// The probe: the rubbing object, or the primary finger (where it last was while no finger is down).
engine::Vec3 LogicLv151::probe() {
  if (isNeedSmth) return xiangpi ? xiangpi->worldPosition() : kNoSample;
  auto& in = engine::Input::get();
  if (in.touchCount() > 0) lastPointer_ = engine::Input::screenToWorld(in.getTouch(0).position);
  // With no finger down the same point comes back, which adds no distance; before the first touch
  // it is still kNoSample.
  return lastPointer_;
}

void LogicLv151::Update(float) {
  if (missZero || !p) return;
  engine::Vec3 at = probe();
  if (at == kNoSample || flatDistance(at, p->worldPosition()) >= targetMagnitude) {
    lastV = kNoSample;  // a rub must stay on the spot to count
    return;
  }
  // The first sample after entering the spot has no predecessor and adds nothing, but the distance
  // gathered on earlier visits is kept.
  if (lastV != kNoSample) distance += flatDistance(lastV, at);
  lastV = at;
  if (distance < targetDistance) {
    // With targetDistance 2 and 0.5 units rubbed so far, alpha is 0.75.
    rubbed(1 - distance / targetDistance);
    return;
  }
  // The last step may overshoot the target, so alpha is set to 0 outright and cannot go negative.
  rubbed(0);
  missZero = true;
  if (b) win();
}

void LogicLv151::rubbed(float alpha) {
  if (zero) zero->color = engine::Color{1, 1, 1, alpha};
}

void LogicLv151::btn() {
  // A second press would slide s another 150 units and could win again.
  if (b) return;
  b = true;
  if (s) {
    s->setActive(true);
    engine::tween::moveLocalX(s.get(), s->localPosition().x + kSlide, kLv151SlideSeconds);
  }
  if (missZero) win();
}

void LogicLv151::win() {
  outcome::succeed(*this, t.get(), kLv151WinAfter);
}

void LogicLv151::ToWin() { outcome::reportWin(); }

void LogicLv151::describe(engine::ClassBuilder<LogicLv151>& c) {
  c.field("isNeedSmth", &LogicLv151::isNeedSmth)
      .field("xiangpi", &LogicLv151::xiangpi).requiredWhen(&LogicLv151::isNeedSmth)
      .field("p", &LogicLv151::p).required()
      .field("zero", &LogicLv151::zero).required()
      .field("targetMagnitude", &LogicLv151::targetMagnitude)
      .field("targetDistance", &LogicLv151::targetDistance)
      .field("s", &LogicLv151::s)
      .field("t", &LogicLv151::t).required()
      .field("b", &LogicLv151::b)
      .method("btn", &LogicLv151::btn)
      .method("ToWin", &LogicLv151::ToWin)
      .check([](const LogicLv151& l, engine::SelfCheck& out) {
        // At 0 the >= test in Update would turn down every sample and the picture could not be
        // rubbed.
        if (l.targetMagnitude <= 0) out.report("targetMagnitude", "must be more than 0");
        // At 0 the first sample on the spot would wipe the picture with no rubbing at all.
        if (l.targetDistance <= 0) out.report("targetDistance", "must be more than 0");
      });
}
NOGGLE_COMPONENT(LogicLv151)

}  // namespace levels
