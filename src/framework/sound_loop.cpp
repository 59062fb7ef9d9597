/*
 * Plays the clip from a coroutine started on enable, until Stop ends it and hides the pictures.
 * Nothing here clears stopped_, so a stopped loop stays silent when its object is shown again.
 */
#include "framework/sound_loop.h"

#include "framework/control_sound.h"

namespace framework {

namespace {
constexpr float kShortestGap = 0.1f;
}  // namespace

void SoundLoop::OnEnable() {
  if (!stopped_ && !clip.empty()) StartCoroutine(repeat());
}

engine::Task SoundLoop::repeat() {
  while (!stopped_) {
    if (ControlSound::instance) ControlSound::instance->PlayEffect(clip);
    // The floor keeps a zero or negative every from replaying the clip without a pause: 0 becomes
    // 0.1 s.
    co_await engine::wait(every > kShortestGap ? every : kShortestGap);
  }
}

void SoundLoop::Stop() {
  stopped_ = true;
  StopAllCoroutines();
  for (auto& shown : shows)
    if (shown) shown->setActive(false);
}

void SoundLoop::describe(engine::ClassBuilder<SoundLoop>& c) {
  c.field("clip", &SoundLoop::clip).required().field("every", &SoundLoop::every)
      .field("shows", &SoundLoop::shows)
      .method("Stop", &SoundLoop::Stop);
}
NOGGLE_COMPONENT(SoundLoop)

}  // namespace framework
