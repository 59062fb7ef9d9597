/*
 * Sets two coroutines against each other under one flag. Start runs the countdown, which shows
 * each sprite of nums for a second and then wins; a touch reaches btn, which cancels the countdown
 * and runs the explosion that ends in a reload. Whichever comes first sets end, so a touch after
 * the countdown has run out is ignored.
 */
#include "levels/volume1/logic_lv67.h"

#include "engine/object.h"
#include "framework/control_sound.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kCountSeconds = 1;
constexpr float kLv67BoomFrameSeconds = 0.1f;
}  // namespace

void LogicLv67::show(engine::Image* image, const engine::SpriteRef& sprite) {
  // A missing image skips only the drawing: the loops that call this keep their timing and still
  // reach their outcome.
  if (!image) return;
  image->setSprite(sprite);
  image->SetNativeSize();
}

void LogicLv67::Start() { StartCoroutine(countdown()); }

engine::Task LogicLv67::countdown() {
  for (const auto& sprite : nums) {
    show(num.get(), sprite);
    if (!tick.empty() && framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect(tick);
    co_await engine::wait(kCountSeconds);
  }
  if (num) num->gameObject()->setActive(false);
  // Set before the success is shown, or a touch during it could still set off the explosion.
  end = true;
  outcome::succeed(*this, t.get());
}

void LogicLv67::btn() {
  if (end) return;
  end = true;
  if (num) num->gameObject()->setActive(false);
  // Must come before the explosion starts, because it would stop that coroutine too. Left running,
  // the countdown would go on to report a win.
  StopAllCoroutines();
  StartCoroutine(explode());
}

engine::Task LogicLv67::explode() {
  if (boom) boom->gameObject()->setActive(true);
  for (const auto& sprite : booms) {
    show(boom.get(), sprite);
    co_await engine::wait(kLv67BoomFrameSeconds);
  }
  // Counted from the end of the last frame: with 9 frames of 0.1 s the reload comes about 1.9 s
  // after the touch.
  Invoke(&LogicLv67::ToLose, 1);
  if (_false) _false->setActive(true);
  outcome::vibrateIfAllowed();
  outcome::playWrong();
}

void LogicLv67::ToWin() { outcome::reportWin(); }
void LogicLv67::ToLose() { outcome::reloadLevel(); }

void LogicLv67::describe(engine::ClassBuilder<LogicLv67>& c) {
  c.field("nums", &LogicLv67::nums).required()
      .field("num", &LogicLv67::num).required()
      .field("booms", &LogicLv67::booms).required()
      .field("boom", &LogicLv67::boom).required()
      .field("_false", &LogicLv67::_false).required()
      .field("t", &LogicLv67::t).required()
      .field("tick", &LogicLv67::tick)
      .method("btn", &LogicLv67::btn)
      .method("ToWin", &LogicLv67::ToWin)
      .method("ToLose", &LogicLv67::ToLose);
}
NOGGLE_COMPONENT(LogicLv67)

}  // namespace levels
