#include "framework/motion/shake.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "framework/motion/motion_clock.h"

namespace framework {

namespace {

float jitterAxis(float rate) { return engine::platform::randomRange(-rate, rate); }

}  // namespace

void Shake::ShakeAct() {
  if (!isActiveAndEnabled()) return;
  if (shakeDertaTime <= 0) {
    engine::log::errorOnce(gameObject()->path() + ": Shake.shakeDertaTime must be above 0");
    return;
  }
  // A shake asked for while one runs starts over from the same resting place.
  if (!shaking_) homeAnchored_ = gameObject()->anchoredPosition;
  StopAllCoroutines();
  shaking_ = true;
  StartCoroutine(jitter());
}

engine::Task Shake::jitter() {
  MotionClock clock;
  for (int step = 0; step * shakeDertaTime < shakeTime; ++step) {
    engine::Vec3 offset{jitterAxis(shakeRate.x), jitterAxis(shakeRate.y), jitterAxis(shakeRate.z)};
    // Each offset is taken from the resting place as it is now, so a shake inside a moving scene moves with it.
    gameObject()->anchoredPosition = homeAnchored_;
    gameObject()->setWorldPosition(gameObject()->worldPosition() + offset);
    co_await clock.after(shakeDertaTime);
  }
  goHome();
}

void Shake::goHome() {
  gameObject()->anchoredPosition = homeAnchored_;
  shaking_ = false;
}

// Hidden mid-shake, the object goes back to where it rests rather than staying knocked aside.
void Shake::OnDisable() {
  if (shaking_) goHome();
}

void Shake::describe(engine::ClassBuilder<Shake>& c) {
  c.field("shakeRate", &Shake::shakeRate)
      .field("shakeTime", &Shake::shakeTime)
      .field("shakeDertaTime", &Shake::shakeDertaTime)
      .method("ShakeAct", &Shake::ShakeAct);
}
NOGGLE_COMPONENT(Shake)

}  // namespace framework
