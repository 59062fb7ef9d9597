/*
 * A pinch and then a turn of the phone move one object through two tweens, both started from
 * Update. `isAct` shuts out a second pinch as soon as the shrinking starts, `isS` allows the rise
 * only after that tween has completed, and `end` stops the polling from then on.
 */
#include "levels/volume3/logic_lv257.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "framework/device_pose.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv257::Update(float) {
  if (end) return;
  // The pose is read every frame, so a phone turned during the shrinking still counts if it is
  // upside down when `isS` is set.
  if (isS && framework::phoneUpsideDown()) {
    rise();
    return;
  }
  if (!isAct) followPinch();
}

void LogicLv257::followPinch() {
  auto span = span_.step();
  // There is no minimum: a span going from 200 to 199 is already a pinch.
  if (!span || span->now >= span->before) return;
  constexpr float lv257ShrinkSeconds = 0.5f;
  isAct = true;
  engine::Ref<LogicLv257> self(this);
  engine::tween::scaleTo(gameObject(), {kShrunkScale, kShrunkScale, kShrunkScale}, lv257ShrinkSeconds)
      .onComplete([self] {
        if (self) self->isS = true;
      });
}

void LogicLv257::rise() {
  constexpr float lv257RiseSeconds = 0.5f;
  end = true;
  engine::Ref<LogicLv257> self(this);
  engine::tween::moveLocalY(gameObject(), kRiseToY, lv257RiseSeconds).onComplete([self] {
    if (self) outcome::succeed(*self, self->t.get());
  });
}

void LogicLv257::ToWin() { outcome::reportWin(); }

void LogicLv257::describe(engine::ClassBuilder<LogicLv257>& c) {
  c.field("t", &LogicLv257::t).required()
      .method("ToWin", &LogicLv257::ToWin);
}
NOGGLE_COMPONENT(LogicLv257)

}  // namespace levels
