/*
 * Runs the rain as a chain in which each step starts from the completion of the one before: onDrop
 * greys the cloud, rainFalls fades the rain in, and rainDone shows the ending. The raining_ flag
 * is set on the first accepted drop and not cleared here, so later drops cannot start a second
 * chain.
 */
#include "levels/volume1/logic_lv101.h"

#include "engine/tween.h"

namespace levels {

namespace {
constexpr float kLv101StepSeconds = 1.0f;
constexpr engine::Color kLv101RainCloud{0.8f, 0.8f, 0.8f, 1};
constexpr engine::Color kOpaque{1, 1, 1, 1};
}  // namespace

void LogicLv101::onDrop() {
  if (raining_ || !yun) return;
  raining_ = true;
  engine::Ref<LogicLv101> me(this);
  engine::tween::colorTo(yun->gameObject(), kLv101RainCloud, kLv101StepSeconds).onComplete([me] {
    if (me) me->rainFalls();
  });
}

void LogicLv101::rainFalls() {
  engine::Ref<LogicLv101> me(this);
  auto next = [me] {
    if (me) me->rainDone();
  };
  if (rain) engine::tween::colorTo(rain->gameObject(), kOpaque, kLv101StepSeconds).onComplete(next);
  else next();
}

void LogicLv101::rainDone() {
  if (s) {
    s->gameObject()->setActive(true);
    engine::tween::colorTo(s->gameObject(), kOpaque, kLv101StepSeconds);
  }
  // The swap does not wait for the fade of s: c comes on about 2 seconds after the drop, while s
  // is still fading in.
  if (cOld) cOld->setActive(false);
  if (c) c->setActive(true);
}

void LogicLv101::describe(engine::ClassBuilder<LogicLv101>& b) {
  b.field("yun", &LogicLv101::yun)
      .required()
      .field("rain", &LogicLv101::rain)
      .required()
      .field("s", &LogicLv101::s)
      .field("cOld", &LogicLv101::cOld)
      .field("c", &LogicLv101::c)
      .required();
}
NOGGLE_COMPONENT(LogicLv101)

}  // namespace levels
