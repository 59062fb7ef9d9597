/*
 * Runs an endless-looking pulse as a coroutine: beatOf picks sizes and timing for a step, and
 * pulse plays that step as four scale tweens, each followed by a wait of the same length. The
 * tween in progress is kept in t, so that OnDisable or the next attention step can stop it.
 */
#include "framework/motion/gui_big_small_change.h"

#include "framework/motion/motion_clock.h"

namespace framework {

namespace {
constexpr int kChangeSteps = 9999999;
constexpr float kQuickBeatScale = 1.2f, kQuickBeatMove = 0.2f;
constexpr float kSlowBreathScale = 1.1f, kSlowBreathMove = 1.25f;
}  // namespace

void GUIBigSmallChange::OnEnable() { StartCoroutine(pulse()); }

void GUIBigSmallChange::OnDisable() { t.kill(); }

GUIBigSmallChange::Beat GUIBigSmallChange::beatOf(int step) const {
  // A step goes up and down twice, so interval covers two swells: an interval of 1 gives four
  // moves of 0.25 s.
  if (!isTanHao) return {size1, size2, interval / 4, false};
  // Even steps are quick (4 x 0.2 = 0.8 s) and odd ones slow (4 x 1.25 = 5 s), a cycle of 5.8 s.
  // With isCtDp the even steps are skipped and the slow ones follow each other directly.
  bool quick = step % 2 == 0;
  if (quick) return {kQuickBeatScale, 1, kQuickBeatMove, isCtDp};
  return {kSlowBreathScale, 1, kSlowBreathMove, false};
}

engine::Task GUIBigSmallChange::pulse() {
  MotionClock clock;
  engine::GameObject* self = gameObject();
  for (int step = 0; step < kChangeSteps; ++step) {
    // The clock makes up for late frames, so a wait can end just before its tween does. Each
    // attention step therefore starts from exactly 1 with the old tween stopped.
    if (isTanHao) {
      self->localScale = {1, 1, 1};
      t.kill();
    }
    Beat beat = beatOf(step);
    // Skipping without a wait cannot stall the loop, because the odd step that follows is not
    // skipped.
    if (beat.skipped) continue;
    for (int move = 0; move < 4; ++move) {
      float to = move % 2 == 0 ? beat.high : beat.low;
      t = engine::tween::scaleTo(self, {to, to, to}, beat.move);
      co_await clock.after(beat.move);
    }
  }
}

void GUIBigSmallChange::describe(engine::ClassBuilder<GUIBigSmallChange>& c) {
  c.field("间隔", &GUIBigSmallChange::interval)
      .field("size1", &GUIBigSmallChange::size1)
      .field("size2", &GUIBigSmallChange::size2)
      .field("isTanHao", &GUIBigSmallChange::isTanHao)
      .field("isCtDp", &GUIBigSmallChange::isCtDp)
      .check([](const GUIBigSmallChange& g, engine::SelfCheck& out) {
        if (g.isTanHao) return;  // the attention beat has its own timing and sizes
        if (g.interval <= 0) out.report("间隔", "must be more than 0 (the seconds of one pulse)");
        if (g.size1 <= 0 || g.size2 <= 0) out.report("size1", "size1 and size2 must both be more than 0");
      });
}
NOGGLE_COMPONENT(GUIBigSmallChange)

}  // namespace framework
