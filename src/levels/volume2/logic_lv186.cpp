/*
 * Settles a fight by one flag, moved, which the first drop sets. When btn is pressed with it set,
 * the rival flies off and the level succeeds; without it, strikeMissed and knockedOut follow each
 * other by delayed calls and lead to the restart. fought_ lets the fight start once.
 */
#include "levels/volume2/logic_lv186.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kUsedBelowY = 300;  // both drags start above this line and their targets lie below it
constexpr float kFlyAway = 1000, kLv186FlySeconds = 0.7f;
constexpr float kStrikeSeconds = 0.7f, kRecoverSeconds = 0.25f;
constexpr float kResultSeconds = 1.3f;
constexpr const char* kLv186GrowSound = "grow";
}  // namespace

void LogicLv186::onDrop() {
  if (moved || !dm1 || !dm2) return;
  // The drop does not say which drag ended, so height decides: with dm1 at y 120 it is the one
  // used, with dm1 at 450 it is dm2.
  bool firstUsed = dm1->gameObject()->localPosition().y < kUsedBelowY;
  framework::DragMoveBase* used = firstUsed ? dm1.get() : dm2.get();
  framework::DragMoveBase* other = firstUsed ? dm2.get() : dm1.get();
  used->gameObject()->setActive(false);
  // The other object stays visible and only loses its drag.
  other->setEnabled(false);
  show(big1, true);
  show(big2, true);
  moved = true;
  if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(kLv186GrowSound);
}

void LogicLv186::btn() {
  if (fought_) return;
  fought_ = true;
  outcome::showShield();
  show(b1, false);
  show(b2, true);
  if (moved) {
    if (r1) engine::tween::moveLocalX(r1.get(), r1->localPosition().x - kFlyAway, kLv186FlySeconds);
    // The result delay of 1.3 s outlasts the 0.7 s flight.
    outcome::succeed(*this, t.get(), kResultSeconds);
    return;
  }
  // Keeps the striking picture up for 0.7 s; another 0.25 s at rest follows before the rival's
  // blow.
  Invoke(&LogicLv186::strikeMissed, kStrikeSeconds);
}

// The strike bounces off the rival, and the rival hits back.
void LogicLv186::strikeMissed() {
  show(b2, false);
  show(b1, true);
  Invoke(&LogicLv186::knockedOut, kRecoverSeconds);
}

void LogicLv186::knockedOut() {
  show(r1, false);
  show(r2, true);
  // The goal is measured from the rival's place, not the fighter's own: with r1 at x 200, b1 flies
  // to 1200.
  if (b1 && r1) engine::tween::moveLocalX(b1.get(), r1->localPosition().x + kFlyAway, kLv186FlySeconds);
  outcome::failAndRestart(*this, f.get(), kResultSeconds);
}

void LogicLv186::ToWin() { outcome::reportWin(); }
void LogicLv186::ToLose() { outcome::reloadLevel(); }

void LogicLv186::describe(engine::ClassBuilder<LogicLv186>& c) {
  c.field("dm1", &LogicLv186::dm1).required()
      .field("dm2", &LogicLv186::dm2).required()
      .field("big1", &LogicLv186::big1).required()
      .field("big2", &LogicLv186::big2)
      .field("r1", &LogicLv186::r1).required()
      .field("r2", &LogicLv186::r2).required()
      .field("b1", &LogicLv186::b1).required()
      .field("b2", &LogicLv186::b2).required()
      .field("t", &LogicLv186::t).required()
      .field("f", &LogicLv186::f).required()
      .method("btn", &LogicLv186::btn)
      .method("ToWin", &LogicLv186::ToWin)
      .method("ToLose", &LogicLv186::ToLose);
}
NOGGLE_COMPONENT(LogicLv186)

}  // namespace levels
