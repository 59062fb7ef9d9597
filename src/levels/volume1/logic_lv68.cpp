/*
 * Judges two hold areas by the order in which they are let go. The w1d and w2d handlers record a
 * hold, and w1u and w2u pass their release to a shared check that either queues a failure, notes
 * the first good release or reports that the level is won. Failures arrive late through f1 and f2,
 * and decided makes the first final outcome the one that counts.
 */
#include "levels/volume1/logic_lv68.h"

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr float kFailureDelay = 0.5f;
// A held area darkens a little under the finger, so the player sees it is being held.
constexpr engine::Color kHeld{0.78f, 0.78f, 0.82f, 1};
constexpr engine::Color kLv68White{1, 1, 1, 1};

void paint(engine::Image* image, engine::Color c) {
  if (image) image->color = c;
}
}  // namespace

void LogicLv68::press(engine::Image* area, bool& held) {
  if (decided) return;
  held = true;
  paint(area, kHeld);
}

void LogicLv68::w1d() { press(w1img.get(), w1); }
void LogicLv68::w2d() { press(w2img.get(), w2); }

// With both areas held, letting go of area 1 sets win and returns false; letting go of area 2 then
// finds win set and returns true. Letting go of area 1 alone queues f2 instead.
bool LogicLv68::release(engine::Image* area, bool& held, bool otherHeld, void (LogicLv68::*failure)()) {
  if (decided) return false;
  paint(area, kLv68White);
  if (!otherHeld) {
    held = false;
    Invoke(failure, kFailureDelay);
    return false;
  }
  // The flag in held stays true on this path on purpose: the second release sees it as otherHeld,
  // and would count as a failure if it were cleared here.
  if (!win) {
    win = true;
    return false;
  }
  return true;
}

// Both releases show the success mark, whichever finger lifts last.
void LogicLv68::w1u() {
  if (!release(w1img.get(), w1, w2, &LogicLv68::f2)) return;
  decided = true;
  framework::outcome::succeed(*this, t.get());
}

void LogicLv68::w2u() {
  if (!release(w2img.get(), w2, w1, &LogicLv68::f1)) return;
  decided = true;
  framework::outcome::succeed(*this, t.get());
}

void LogicLv68::fail(engine::Image* picture) {
  // Several failures can be queued at once, and one may fire after a win; whatever comes after the
  // first outcome stops here.
  if (decided) return;
  decided = true;
  paint(picture, kLv68White);
  // The failure mark appears 0.5 s after the picture lights up and the reload follows at 1 s, so
  // the mark is visible for half a second.
  Invoke(&LogicLv68::ShowFalse, kFailureDelay);
  framework::outcome::showShield();
  Invoke(&LogicLv68::ToLose, 1.0f);
  framework::outcome::vibrateIfAllowed();
  framework::outcome::playWrong();
}

void LogicLv68::f1() { fail(b1img.get()); }
void LogicLv68::f2() { fail(b2img.get()); }

void LogicLv68::ShowFalse() {
  if (_false) _false->setActive(true);
}

void LogicLv68::ToWin() { framework::outcome::reportWin(); }
void LogicLv68::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv68::describe(engine::ClassBuilder<LogicLv68>& c) {
  c.field("w1img", &LogicLv68::w1img)
      .required()
      .field("w2img", &LogicLv68::w2img)
      .required()
      .field("b1img", &LogicLv68::b1img)
      .field("b2img", &LogicLv68::b2img)
      .field("_false", &LogicLv68::_false)
      .field("t", &LogicLv68::t)
      .method("w1d", &LogicLv68::w1d)
      .method("w2d", &LogicLv68::w2d)
      .method("w1u", &LogicLv68::w1u)
      .method("w2u", &LogicLv68::w2u)
      .method("f1", &LogicLv68::f1)
      .method("f2", &LogicLv68::f2)
      .method("ShowFalse", &LogicLv68::ShowFalse)
      .method("ToWin", &LogicLv68::ToWin)
      .method("ToLose", &LogicLv68::ToLose);
}
NOGGLE_COMPONENT(LogicLv68)

}  // namespace levels
