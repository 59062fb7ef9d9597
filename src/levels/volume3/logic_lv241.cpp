/*
 * Counts presses and, when the count reaches three, runs a coroutine that reveals objects in timed
 * steps and then reports success. Nothing sets the count back, so the coroutine starts at most
 * once per component, while the handle goes on answering later presses with its own tweens.
 */
#include "levels/volume3/logic_lv241.h"

#include "engine/object.h"
#include "engine/tween.h"
#include "framework/outcome.h"

namespace levels {

namespace outcome = framework::outcome;

void LogicLv241::btn() {
  rockHandle();
  // Tested for equality, so a fourth or fifth tap returns here and cannot start a second flow.
  if (++count != 3) return;
  outcome::showShield();
  StartCoroutine(flow());
}

void LogicLv241::rockHandle() {
  constexpr float kDownDegrees = 16;
  if (!handle) return;
  engine::Ref<engine::GameObject> lever = handle;
  engine::tween::rotateLocal(lever.get(), {0, 0, kDownDegrees}, 0.1f).onComplete([lever] {
    if (lever) engine::tween::rotateLocal(lever.get(), {0, 0, 0}, 0.15f);
  });
}

engine::Task LogicLv241::flow() {
  constexpr float kStepSeconds = 0.3f;
  constexpr float kFillSeconds = 0.5f;
  if (lf) lf->setActive(true);
  co_await engine::wait(kStepSeconds);
  for (auto& piece : sds) {
    if (piece) piece->setActive(true);
    // The wait runs for an empty entry too, so the timing depends on the list's size alone: with
    // four entries success comes after 0.3 + 4 * 0.3 + 0.5 = 2 seconds.
    co_await engine::wait(kStepSeconds);
  }
  if (water) engine::tween::fadeTo(water->gameObject(), 1, kFillSeconds);
  co_await engine::wait(kFillSeconds);
  outcome::succeed(*this, t.get());
}

void LogicLv241::ToWin() { outcome::reportWin(); }

void LogicLv241::describe(engine::ClassBuilder<LogicLv241>& c) {
  c.field("lf", &LogicLv241::lf)
      .field("sds", &LogicLv241::sds)
      .field("water", &LogicLv241::water).required()
      .field("t", &LogicLv241::t).required()
      .field("handle", &LogicLv241::handle)
      .check([](const LogicLv241& l, engine::SelfCheck& out) {
        if (l.sds.size() != 4) out.report("sds", "needs the four pieces shown one after another");
      })
      .method("btn", &LogicLv241::btn)
      .method("ToWin", &LogicLv241::ToWin);
}
NOGGLE_COMPONENT(LogicLv241)

}  // namespace levels
