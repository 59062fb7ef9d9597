/*
 * Keeps the marked spots in bs and judges the pair after each new tap. A facing pair wins at once;
 * other results wait half a second, then either fc2 adds a mark and play goes on, or fc shows the
 * failure and queues the reload. Start also hooks into an event shared through DragMove and
 * changes a global input setting, and OnDisable undoes both.
 */
#include "levels/volume1/logic_lv83.h"

#include "engine/input.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr int kSpots = 4;
constexpr engine::Color kLv83White{1, 1, 1, 1};
void light(engine::Image* image) {
  if (image) image->color = kLv83White;
}
}  // namespace

// One finger at a time: a second finger could tap a spot while the piece is still being dragged.
void LogicLv83::Start() {
  bs.assign(kSpots, false);
  joined_ = framework::DragMove::EndDrogToDo.add([self = engine::Ref<LogicLv83>(this)] {
    if (self) self->end();
  });
  engine::Input::get().multiTouchEnabled = false;
}

void LogicLv83::OnDisable() {
  // The event belongs to the DragMove class and not to this level, so the handler would stay
  // registered after the level is gone.
  framework::DragMove::EndDrogToDo.remove(joined_);
  joined_ = 0;
  engine::Input::get().multiTouchEnabled = true;
}

void LogicLv83::end() {
  // With its drag switched off, the piece stays on the spot where it was dropped.
  if (dm) dm->setEnabled(false);
}

void LogicLv83::btn(int index) {
  // A tap on a spot already marked is dropped here, so it cannot have the same pair judged twice.
  if (index < 0 || index >= kSpots || marked(index)) return;
  bs[index] = true;
  if (index < static_cast<int>(ss.size())) light(ss[index].get());
  if ((marked(0) && marked(3)) || (marked(1) && marked(2))) {
    framework::outcome::succeed(*this, t.get());
    return;
  }
  // Covers the half second before the outcome. The fc2 path takes the shield down again because it
  // needs another tap; fc leaves it up until the reload.
  framework::outcome::showShield();
  if (marked(0) && marked(1)) Invoke(&LogicLv83::fc2, 0.5f);
  else Invoke(&LogicLv83::fc, 0.5f);
}

void LogicLv83::fc2() {
  light(t3.get());
  // Spots 0, 1 and 2 are now marked, so the one tap left, on spot 3, completes the pair 0 and 3
  // and wins.
  bs[2] = true;
  framework::outcome::hideShield();
}

void LogicLv83::fc() {
  // Spot 0 with 2 lights t2; 1 with 3 and 2 with 3 light t1.
  light(marked(0) ? t2.get() : t1.get());
  Invoke(&LogicLv83::ToLose, 1.0f);
  Invoke(&LogicLv83::ShowFalse, 0.5f);
  framework::outcome::vibrateIfAllowed();
  framework::outcome::playWrong();
}

void LogicLv83::ShowFalse() {
  if (f) f->setActive(true);
}

void LogicLv83::ToWin() { framework::outcome::reportWin(); }
void LogicLv83::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv83::describe(engine::ClassBuilder<LogicLv83>& c) {
  c.field("ss", &LogicLv83::ss)
      .required()
      .field("t1", &LogicLv83::t1)
      .field("t2", &LogicLv83::t2)
      .field("t3", &LogicLv83::t3)
      .field("dm", &LogicLv83::dm)
      .required()
      .field("t", &LogicLv83::t)
      .field("f", &LogicLv83::f)
      .method("btn", &LogicLv83::btn)
      .method("ToWin", &LogicLv83::ToWin)
      .method("ToLose", &LogicLv83::ToLose);
}
NOGGLE_COMPONENT(LogicLv83)

}  // namespace levels
