/*
 * Both racers' pieces share the static flags start and move, so a swap or a start made through one
 * piece also stops the other from reacting. hit performs the swap by changing the parents of both
 * pieces. btn starts the two runner tweens and the frame animation, and the end of m2's tween
 * calls finished. The verdict depends on move alone, not on the runners' positions.
 */
#include "levels/volume2/logic_lv140_drag.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kRaceSeconds = 3;
constexpr float kRunner1Distance = 620;
constexpr float kRunner2Distance = 420;
constexpr float kLv140DragFrameSeconds = 0.3f;
constexpr int kMaxFrames = 9999;
constexpr float kSwapSeconds = 0.5f;

void showFrame(engine::Image* runner, const engine::SpriteRef& frame) {
  if (!runner || !frame) return;
  // The size is reset with each picture, so frames of different sizes are not stretched into one
  // another's box.
  runner->setSprite(frame);
  runner->SetNativeSize();
}
}  // namespace

void LogicLv140Drag::Start() {
  LevelDrag::Start();
  // The flags are static and would otherwise keep their values from the previous attempt, leaving
  // the pieces locked.
  start = false;
  move = false;
}

// Dropped on the other racer's ride: each takes the other's seat.
void LogicLv140Drag::hit(const Reach&) {
  move = true;
  // With isNum1 true, this piece becomes a child of m2 and the other piece a child of m1; with
  // false it is the reverse.
  engine::Image* mine = isNum1 ? m2.get() : m1.get();
  engine::Image* theirs = isNum1 ? m1.get() : m2.get();
  if (mine) gameObject()->setParent(mine->gameObject(), true);
  if (otherOne && theirs) otherOne->setParent(theirs->gameObject(), true);
  if (otherOne && otherEndp) engine::tween::moveWorld(otherOne.get(), otherEndp->worldPosition(), kSwapSeconds);
}

void LogicLv140Drag::btn() {
  // Because start is shared, a second press does nothing, even through the other piece.
  if (start) return;
  start = true;
  running = true;
  namespace tw = engine::tween;
  // The distances are added to the current x: in the same 3 s, a runner at -300 reaches 320 with
  // 620 units, but only 120 with 420.
  if (m1) tw::moveLocalX(m1->gameObject(), m1->gameObject()->localPosition().x + kRunner1Distance, kRaceSeconds).ease(engine::Ease::Linear);
  if (m2) {
    engine::Ref<LogicLv140Drag> me(this);
    // Both tweens last equally long, so the end of this one marks the end of the race for both.
    tw::moveLocalX(m2->gameObject(), m2->gameObject()->localPosition().x + kRunner2Distance, kRaceSeconds)
        .ease(engine::Ease::Linear)
        .onComplete([me] {
          if (me) me->finished();
        });
  }
  StartCoroutine(frames());
}

engine::Task LogicLv140Drag::frames() {
  // running is what normally ends the loop, at the first test after finished; kMaxFrames is only
  // an upper bound.
  for (int step = 0; step < kMaxFrames && running; ++step) {
    bool even = step % 2 == 0;
    showFrame(m1.get(), even ? m11 : m12);
    showFrame(m2.get(), even ? m21 : m22);
    co_await engine::wait(kLv140DragFrameSeconds);
  }
}

void LogicLv140Drag::finished() {
  running = false;
  if (move) outcome::succeed(*this, t.get());
  else outcome::failAndRestart(*this, nullptr);
}

void LogicLv140Drag::ToLose() { outcome::reloadLevel(); }

void LogicLv140Drag::describe(engine::ClassBuilder<LogicLv140Drag>& c) {
  describeLevelDrag(c);
  c.field("isNum1", &LogicLv140Drag::isNum1)
      .field("otherOne", &LogicLv140Drag::otherOne).required()
      .field("otherEndp", &LogicLv140Drag::otherEndp).required()
      .field("m1", &LogicLv140Drag::m1).required()
      .field("m2", &LogicLv140Drag::m2).required()
      .field("m11", &LogicLv140Drag::m11).required()
      .field("m12", &LogicLv140Drag::m12).required()
      .field("m21", &LogicLv140Drag::m21).required()
      .field("m22", &LogicLv140Drag::m22).required()
      .field("t", &LogicLv140Drag::t).required()
      .method("btn", &LogicLv140Drag::btn)
      .method("ToLose", &LogicLv140Drag::ToLose);
}
NOGGLE_COMPONENT(LogicLv140Drag)

}  // namespace levels
