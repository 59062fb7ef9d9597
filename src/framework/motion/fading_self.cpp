/*
 * Replays a pop and a fade each time the object is enabled. OnEnable restores the picture's look
 * and starts the tweens; with both flags set, the fade waits for the pop and the whole takes 0.5 +
 * 0.5 = 1 second. The end of the fade deactivates the component's own object, so the next
 * activation can play it again.
 */
#include "framework/motion/fading_self.h"

#include "engine/log.h"

namespace framework {

namespace {
constexpr float kPopTime = 0.5f;
constexpr float kFadingTime = 0.5f;
const engine::Color kOpaqueWhite{1, 1, 1, 1};
}  // namespace

void FadingSelf::OnEnable() {
  // The scale is taken on the first showing only. A pop stopped by OnDisable can leave a partial
  // scale, and reading that back would make later pops too small.
  if (!scaleKnown_) {
    v = gameObject()->localScale;
    scaleKnown_ = true;
  }
  fadingTime = kFadingTime;
  if (!i) i = gameObject()->getComponent<engine::Image>();
  if (!isNeedBig && !isNeedFading) return;
  if (!i) {
    engine::log::errorOnce(gameObject()->path() + ": FadingSelf has no image");
    return;
  }
  engine::GameObject* picture = i->gameObject();
  // The last fade left the alpha at 0, so the colour is restored before anything plays; a tint set
  // in the template is replaced by white.
  i->color = kOpaqueWhite;
  if (!isNeedBig) {
    fade_ = fadeOutThenHide(picture);
    return;
  }
  picture->localScale = {0, 0, 0};
  pop_ = engine::tween::scaleTo(picture, v, kPopTime);
  if (isNeedFading) {
    fade_ = fadeOutThenHide(picture);
    pop_.then(fade_);
  }
}

engine::Tween FadingSelf::fadeOutThenHide(engine::GameObject* picture) {
  // What gets hidden is this component's object, even when i points at an image on another one.
  engine::Ref<engine::GameObject> self = gameObject();
  return engine::tween::fadeTo(picture, 0, fadingTime).onComplete([self] {
    if (self) self->setActive(false);
  });
}

void FadingSelf::OnDisable() {
  pop_.kill();
  fade_.kill();
}

void FadingSelf::describe(engine::ClassBuilder<FadingSelf>& c) {
  c.field("i", &FadingSelf::i)
      .field("fadingTime", &FadingSelf::fadingTime)
      .field("isNeedFading", &FadingSelf::isNeedFading)
      .field("isNeedBig", &FadingSelf::isNeedBig)
      .check([](const FadingSelf& f, engine::SelfCheck& out) {
        if (!f.i && !f.gameObject()->getComponent<engine::Image>()) out.report("i", "not set, and the object has no Image to fade");
      });
}
NOGGLE_COMPONENT(FadingSelf)

}  // namespace framework
