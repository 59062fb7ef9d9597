/*
 * Moves through the level's two drops with index as the state. The first drop makes the piece's
 * present position its new start, moves the goal and fades in the pictures; the second slides m
 * aside, and the success waits for the slide to finish.
 */
#include "levels/volume1/logic_lv77.h"

#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr engine::Vec3 kSecondGoal{-108, 23, 0};
constexpr float kLv77SlideTo = 338;
}  // namespace

void LogicLv77::onDrop() {
  namespace tw = engine::tween;
  if (index == 0) {
    index = 1;
    if (dm) dm->oriP = dm->gameObject()->localPosition();
    if (endP) endP->setLocalPosition(kSecondGoal);
    if (shg2) tw::fadeTo(shg2.get(), 1, 0.5f);
    if (yw) tw::fadeTo(yw.get(), 1, 0.5f);
    framework::outcome::playRight();  // the first lock opening is a step forward, and it sounds like one
    return;
  }
  // Without m the state stays at 1, since the win hangs on the end of its slide.
  if (index == 2 || !m) return;
  index = 2;  // the slide has started: later drops change nothing
  // The callback holds a Ref and tests it, because the level may be gone by the time the slide
  // ends.
  tw::moveLocalX(m.get(), kLv77SlideTo, 0.5f).onComplete([self = engine::Ref<LogicLv77>(this)] {
    if (self) framework::outcome::succeed(*self, self->t.get());
  });
}

void LogicLv77::ToWin() { framework::outcome::reportWin(); }

void LogicLv77::describe(engine::ClassBuilder<LogicLv77>& c) {
  c.field("dm", &LogicLv77::dm)
      .required()
      .field("endP", &LogicLv77::endP)
      .required()
      .field("shg2", &LogicLv77::shg2)
      .field("yw", &LogicLv77::yw)
      .field("m", &LogicLv77::m)
      .required()
      .field("t", &LogicLv77::t)
      .method("ToWin", &LogicLv77::ToWin);
}
NOGGLE_COMPONENT(LogicLv77)

}  // namespace levels
