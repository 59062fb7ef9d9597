/*
 * Runs one item's life as a fall that a finger can pause, end or let run out. The fall and the
 * drop both lead to a single verdict, and `done_` then shuts out further touches. A sorted item
 * announces itself through `EndDrogToDo`; a lost one goes through `fail`.
 */
#include "levels/volume3/logic_lv279_darg.h"

#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/volume3/logic_lv279.h"

namespace levels {

namespace outcome = framework::outcome;

// All edges are exclusive, so an item dropped at x = 0 belongs to neither half and fails.
bool LogicLv279Darg::insideSide(engine::Vec3 p, bool left) {
  bool inX = left ? (p.x > -350 && p.x < 0) : (p.x > 0 && p.x < 350);
  return inX && p.y > -330 && p.y < 400;
}

void LogicLv279Darg::Start() {
  LevelDrag::Start();
  engine::Ref<LogicLv279Darg> self(this);
  tt = engine::tween::moveLocalY(gameObject(), kGroundY, kFallSeconds).ease(engine::Ease::Linear).onComplete([self] {
    if (self) self->fail();
  });
}

void LogicLv279Darg::press(const engine::PointerEvent& e) {
  if (done_) return;
  // Only paused, so that `release` can resume the fall if the finger never dragged.
  tt.pause();
  takeHold(e);
}

void LogicLv279Darg::dragTo(const engine::PointerEvent& e) {
  if (done_) return;
  // Killed, so the fall's completion cannot fail an item that is being dragged.
  tt.kill();
  isDrag = true;
  follow(e);
  setHitTestable(false);
}

void LogicLv279Darg::release() {
  if (done_) return;
  if (!isDrag) {
    tt.resume();
    return;
  }
  isDrag = false;
  done_ = true;
  outcome::showShield();
  scheduleEnableButton();
  if (insideSide(gameObject()->localPosition(), isLeft)) {
    EndDrogToDo();
    // Must follow `EndDrogToDo`, whose listener sets the flag on the sixth item. For the first
    // five the shield raised above comes down again here.
    if (!LogicLv279::lv279WinScheduled) {
      outcome::playRight();
      outcome::hideShield();
    }
  } else {
    fail();
  }
  setEnabled(false);  // the item stays where it was dropped
}

void LogicLv279Darg::fail() {
  done_ = true;
  tt.kill();
  outcome::failAndRestart(*this, f.get());
}

void LogicLv279Darg::ToLose() { outcome::reloadLevel(); }

void LogicLv279Darg::describe(engine::ClassBuilder<LogicLv279Darg>& c) {
  describeLevelDrag(c);
  c.field("isLeft", &LogicLv279Darg::isLeft)
      .field("f", &LogicLv279Darg::f).required()
      .method("ToLose", &LogicLv279Darg::ToLose);
}
NOGGLE_COMPONENT(LogicLv279Darg)

}  // namespace levels
