/*
 * Drives a race against a filling bar by listening to the static drop event. Awake subscribes
 * startGame to it; the first drop swaps that listener for fishIn, so a later drop counts for the
 * fish. fishIn and pmIn each set a flag and call winIfBoth, which wins once both are set. The win
 * and the full bar share end_, so only the first of them takes effect.
 */
#include "levels/volume2/logic_lv160.h"

#include "framework/drag_move_base.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;
using framework::DragMoveBase;

void LogicLv160::Awake() { startListener_ = DragMoveBase::EndDrogToDo.add([this] { startGame(); }); }

// An id of 0 means not subscribed, so a second call, as when OnDisable follows startGame, removes
// nothing.
void LogicLv160::leave(int& listener) {
  if (listener) DragMoveBase::EndDrogToDo.remove(listener);
  listener = 0;
}

void LogicLv160::OnDisable() {
  // EndDrogToDo is static and its lambdas hold this, so a listener left behind could call into a
  // component that is gone.
  leave(startListener_);
  leave(fishListener_);
}

void LogicLv160::startGame() {
  show(cat, false);
  show(cat1, true);
  show(p1, false);
  show(p3, true);
  leave(startListener_);
  fishListener_ = DragMoveBase::EndDrogToDo.add([this] { fishIn(); });
  catin = true;
  outcome::playRight();
  if (!slider) return;
  fill_ = engine::tween::fillTo(slider->gameObject(), 1, kBarSeconds).ease(engine::Ease::Linear).onComplete([this] {
    if (end_) return;
    end_ = true;
    outcome::failAndRestart(*this, nullptr);
  });
}

void LogicLv160::btn() {
  if (end_) return;
  // Before the first drop nothing opens; the wrong sound says so.
  if (!catin) {
    outcome::playWrong();
    return;
  }
  // fishIn hides the fish again; without this return a later tap would bring it back.
  if (newIce && newIce->activeSelf()) return;
  show(fish, true);
  show(oldIce, false);
  show(newIce, true);
  outcome::playRight();
}

void LogicLv160::fishIn() {
  leave(fishListener_);
  fishin = true;
  show(cat1, false);
  show(cat2, true);
  show(p3, false);
  show(p2, true);
  show(fish, false);
  // The right sound marks only the first of the two halves; the second goes on to succeed in
  // winIfBoth.
  if (!pmin) outcome::playRight();
  winIfBoth();
}

void LogicLv160::pmIn() {
  if (end_ || pmin) return;
  show(pm, true);
  pmin = true;
  if (!fishin) outcome::playRight();
  winIfBoth();
}

void LogicLv160::winIfBoth() {
  if (end_ || !fishin || !pmin) return;
  end_ = true;
  fill_.kill();
  outcome::succeed(*this, tru.get());
}

void LogicLv160::ToWin() { outcome::reportWin(); }
void LogicLv160::ToLose() { outcome::reloadLevel(); }

void LogicLv160::describe(engine::ClassBuilder<LogicLv160>& c) {
  c.field("cat", &LogicLv160::cat).required()
      .field("cat1", &LogicLv160::cat1).required()
      .field("cat2", &LogicLv160::cat2).required()
      .field("fish", &LogicLv160::fish).required()
      .field("pm", &LogicLv160::pm).required()
      .field("p1", &LogicLv160::p1).required()
      .field("p2", &LogicLv160::p2).required()
      .field("p3", &LogicLv160::p3).required()
      .field("oldIce", &LogicLv160::oldIce).required()
      .field("newIce", &LogicLv160::newIce).required()
      .field("tru", &LogicLv160::tru).required()
      .field("slider", &LogicLv160::slider).required()
      .method("btn", &LogicLv160::btn)
      .method("pmIn", &LogicLv160::pmIn)
      .method("ToWin", &LogicLv160::ToWin)
      .method("ToLose", &LogicLv160::ToLose);
}
NOGGLE_COMPONENT(LogicLv160)

}  // namespace levels
