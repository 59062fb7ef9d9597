/*
 * Turns finger travel into a push on the hand and a flutter of the flame. Each frame Update reads
 * the finger's move once: any movement asks for a flutter, and only its rightward part goes on to
 * push. Reaching the goal sets end_, after which no new flutter or push begins.
 */
#include "levels/volume1/logic_lv107.h"

#include <cmath>

#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kLv107UnitsPerPixel = 0.003f;  // world units the hand moves per pixel of finger
constexpr float kHandGoal = 1200.0f;      // local x of the hand when it is done
constexpr float kFlickerSeconds = 0.3f;
}  // namespace

void LogicLv107::Update(float) {
  if (end_ || !ha) return;
  engine::Vec2 move = sweep_.read();
  if (move.x != 0 || move.y != 0) flicker();
  if (float dx = RightwardSweep::rightward(move); dx > 0) push(dx);
}

void LogicLv107::flicker() {
  if (end_ || flickering_ || !deng) return;
  flickering_ = true;
  engine::GameObject* flame = deng->gameObject();
  // Taken only while no flutter runs; a scale read in mid-sway would become the new resting size.
  flameScale_ = flame->localScale;
  engine::Ref<LogicLv107> me(this);
  engine::tween::custom(flame, kFlickerSeconds, [me](float k) {
    if (!me) return;
    float sway = engine::dampedWave(k, 2);
    engine::Vec3 base = me->flameScale_;
    // Width and height sway in opposite directions: a sway of 1 gives 1.15 times the width and
    // 0.88 times the height.
    me->deng->gameObject()->localScale = {base.x * (1 + 0.15f * sway), base.y * (1 - 0.12f * sway), base.z};
  }).ease(engine::Ease::Linear).onComplete([me] {
    if (!me) return;
    me->deng->gameObject()->localScale = me->flameScale_;
    me->flickering_ = false;
  });
}

void LogicLv107::push(float dx) {
  RightwardSweep::push(ha.get(), deng ? deng->gameObject() : nullptr, dx, kLv107UnitsPerPixel);
  // Measured after the move, so the push that brings the hand to 1200 also wins.
  if (ha->localPosition().x < kHandGoal) return;
  end_ = true;
  if (deng && mie) deng->setSprite(mie);
  framework::outcome::succeed(*this, t.get());
}

void LogicLv107::ToWin() { framework::outcome::reportWin(); }

void LogicLv107::describe(engine::ClassBuilder<LogicLv107>& c) {
  c.field("ha", &LogicLv107::ha)
      .required()
      .field("deng", &LogicLv107::deng)
      .required()
      .field("mie", &LogicLv107::mie)
      .required()
      .field("t", &LogicLv107::t)
      .required()
      .method("flicker", &LogicLv107::flicker)
      .method("ToWin", &LogicLv107::ToWin);
}
NOGGLE_COMPONENT(LogicLv107)

}  // namespace levels
