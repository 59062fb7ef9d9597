/*
 * The button starts a linear tween of the car while Update compares the car's position with the
 * barrier every frame. Arrival and crash both claim `end`, so whichever comes first decides the
 * level and the other does nothing.
 */
#include "levels/volume3/logic_lv257new.h"

#include <cmath>

#include "engine/object.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv257new::btn() {
  if (start || end) return;
  start = true;
  engine::Ref<LogicLv257new> self(this);
  tw = engine::tween::moveLocalX(car.get(), kDriveToX, kDriveSeconds).ease(engine::Ease::Linear).onComplete([self] {
    if (!self || self->end) return;
    self->end = true;
    outcome::succeed(*self, self->t.get());
  });
}

void LogicLv257new::Update(float) {
  if (end || b || !car) return;
  // The limits are exclusive: with the barrier down, x = -149 crashes and x = -150 does not.
  // `start` is not asked, so the car has to be parked outside the stretch. Letting go of the
  // barrier while the car is still inside crashes it on the next frame.
  if (std::fabs(car->localPosition().x) < kMiddleHalfWidth) crash();
}

void LogicLv257new::crash() {
  end = true;
  // Without this the tween would carry the car on to its target.
  tw.kill();
  if (q1) q1->setActive(false);
  engine::GameObject* side = car->localPosition().x > 0 ? qr.get() : ql.get();
  if (side) side->setActive(true);
  outcome::failAndRestart(*this, f.get());
}

void LogicLv257new::ToWin() { outcome::reportWin(); }
void LogicLv257new::ToLose() { outcome::reloadLevel(); }

void LogicLv257new::describe(engine::ClassBuilder<LogicLv257new>& c) {
  c.field("car", &LogicLv257new::car).required()
      .field("q1", &LogicLv257new::q1).required()
      .field("ql", &LogicLv257new::ql).required()
      .field("qr", &LogicLv257new::qr).required()
      .field("t", &LogicLv257new::t).required()
      .field("f", &LogicLv257new::f).required()
      .method("btn", &LogicLv257new::btn)
      .method("d", &LogicLv257new::d)
      .method("u", &LogicLv257new::u)
      .method("ToWin", &LogicLv257new::ToWin)
      .method("ToLose", &LogicLv257new::ToLose);
}
NOGGLE_COMPONENT(LogicLv257new)

}  // namespace levels
