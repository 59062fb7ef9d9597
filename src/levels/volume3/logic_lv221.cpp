/*
 * Update watches the height of `sun` and ends the level once it is low enough, while Wobble swings
 * it after a release higher up. `end` is shared by both: it makes the win happen once and keeps
 * new swings from starting afterwards.
 */
#include "levels/volume3/logic_lv221.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/drag_move_base.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float lv221WobbleSeconds = 0.6f;
constexpr float lv221WobbleDegrees = 9;
constexpr float lv221SettleSeconds = 0.5f;
constexpr float lv221WinDelay = 1.6f;  // the settle and a moment to see the tag down before the card
}  // namespace

void LogicLv221::Update(float) {
  constexpr float lv221Low = 60;
  if (end || !sun || sun->localPosition().y >= lv221Low) return;
  end = true;
  // The drag is switched off before the settling tween starts, so the finger and the tween do not
  // both move the object.
  if (dm) dm->setEnabled(false);
  engine::tween::moveLocalY(sun.get(), lowY, lv221SettleSeconds).ease(engine::Ease::OutBounce);
  framework::outcome::succeed(*this, t.get(), lv221WinDelay);
}

void LogicLv221::Wobble() {
  // A swing already running is left to finish, so two tweens never write the same angle.
  if (end || wobbling_ || !sun) return;
  wobbling_ = true;
  engine::Ref<LogicLv221> me(this);
  engine::tween::custom(sun.get(), lv221WobbleSeconds, [me](float k) {
    if (me && me->sun) me->sun->localEuler.z = lv221WobbleDegrees * engine::dampedWave(k, 2);
  }).ease(engine::Ease::Linear).onComplete([me] {
    if (!me) return;
    // Puts the object exactly upright, whatever angle the last step of the wave left.
    if (me->sun) me->sun->localEuler.z = 0;
    me->wobbling_ = false;
  });
}

void LogicLv221::ToWin() { framework::outcome::reportWin(); }

void LogicLv221::describe(engine::ClassBuilder<LogicLv221>& c) {
  c.field("dm", &LogicLv221::dm).required()
      .field("sun", &LogicLv221::sun).required()
      .field("t", &LogicLv221::t).required()
      .field("lowY", &LogicLv221::lowY)
      .method("Wobble", &LogicLv221::Wobble)
      .method("ToWin", &LogicLv221::ToWin);
}
NOGGLE_COMPONENT(LogicLv221)

}  // namespace levels
