/*
 * Start launches a linear tween and the blinking coroutine together, and the level turns on
 * whether a drop or the end of the tween comes first. Either endtodo or arrived sets stopped, and
 * the one that comes second sees the flag and does nothing. A win is not reported here, only the
 * failure.
 */
#include "levels/volume2/logic141_act.h"

#include "engine/object.h"
#include "framework/drag_move.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kAdvanceToX = -300;
constexpr float kAdvanceSeconds = 3;
constexpr float kFirstBlink = 0.1f;
constexpr float kLv141ActBlinkSeconds = 0.3f;
constexpr int kBlinks = 11;
}  // namespace

void Logic141Act::OnEnable() {
  // The event is static and outlives this component, so the handle is kept for OnDisable and the
  // callback tests its Ref before use.
  joined_ = framework::DragMove::EndDrogUnmoveToDo.add([self = engine::Ref<Logic141Act>(this)] {
    if (self) self->endtodo();
  });
}

void Logic141Act::OnDisable() {
  framework::DragMove::EndDrogUnmoveToDo.remove(joined_);
  joined_ = 0;
}

void Logic141Act::Start() {
  StartCoroutine(blink());
  if (!r) return;
  engine::Ref<Logic141Act> me(this);
  advance = engine::tween::moveLocalX(r->gameObject(), kAdvanceToX, kAdvanceSeconds)
                .ease(engine::Ease::Linear)
                .onComplete([me] {
                  if (me) me->arrived();
                });
}

// g2, g1, g2, ... eleven pictures, from 0.1 s to 3.1 s.
engine::Task Logic141Act::blink() {
  co_await engine::wait(kFirstBlink);
  for (int i = 0; i < kBlinks && !stopped; ++i) {
    if (g) g->setSprite(i % 2 == 0 ? g2 : g1);
    // stopped is tested again after each wait, so a drop during a wait leaves the current picture
    // standing.
    if (i + 1 < kBlinks) co_await engine::wait(kLv141ActBlinkSeconds);
  }
}

void Logic141Act::endtodo() {
  if (stopped) return;
  stopped = true;
  // Killing the tween leaves r where it had got to.
  advance.kill();
}

void Logic141Act::arrived() {
  if (stopped) return;
  stopped = true;
  outcome::failAndRestart(*this, f.get());
}

void Logic141Act::ToLose() { outcome::reloadLevel(); }

void Logic141Act::describe(engine::ClassBuilder<Logic141Act>& c) {
  c.field("r", &Logic141Act::r).required()
      .field("g", &Logic141Act::g).required()
      .field("g1", &Logic141Act::g1).required()
      .field("g2", &Logic141Act::g2).required()
      .field("f", &Logic141Act::f).required()
      .method("ToLose", &Logic141Act::ToLose);
}
NOGGLE_COMPONENT(Logic141Act)

}  // namespace levels
