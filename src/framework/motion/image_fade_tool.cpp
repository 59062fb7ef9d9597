/*
 * Sets the graphic to its starting alpha, then lets a coroutine fade it to endFade and back to
 * oriFade by turns. The waits share one MotionClock, while the fade in progress is kept in fade_
 * for OnDisable to stop.
 */
#include "framework/motion/image_fade_tool.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "framework/motion/motion_clock.h"

namespace framework {

namespace {
constexpr int kFadeSteps = 100000;
}

void ImageFadeTool::OnEnable() {
  image_ = gameObject()->getComponent<engine::Graphic>();
  if (!image_) {
    engine::log::errorOnce(gameObject()->path() + ": ImageFadeTool has no image to fade");
    return;
  }
  // The first fade goes out from oriFade, so the alpha has to start there. The graphic's own tint
  // is replaced by white.
  image_->color = {1, 1, 1, oriFade};
  StartCoroutine(twinkle());
}

void ImageFadeTool::OnDisable() { fade_.kill(); }

engine::Task ImageFadeTool::twinkle() {
  MotionClock clock;
  engine::GameObject* self = gameObject();
  co_await clock.after(dleTime);
  // A random start of up to a second keeps several such images from twinkling in step.
  if (needDelay) co_await clock.after(engine::platform::randomRange(0.0f, 1.0f));
  for (int step = 0; step < kFadeSteps; ++step) {
    bool out = step % 2 == 0;
    fade_ = engine::tween::fadeTo(self, out ? endFade : oriFade, oneTime);
    // The pause is added to the fade back and runs from its start. With oneTime 0.5, the fade out
    // starts at 0, the fade back at 0.5, and the next fade out between 2 and 3 seconds.
    if (!out && needDelay) co_await clock.after(engine::platform::randomRange(1.0f, 2.0f));
    co_await clock.after(oneTime);
  }
}

void ImageFadeTool::describe(engine::ClassBuilder<ImageFadeTool>& c) {
  c.field("dleTime", &ImageFadeTool::dleTime)
      .field("oneTime", &ImageFadeTool::oneTime)
      .field("oriFade", &ImageFadeTool::oriFade)
      .field("endFade", &ImageFadeTool::endFade)
      .field("needDelay", &ImageFadeTool::needDelay)
      .check([](const ImageFadeTool& f, engine::SelfCheck& out) {
        if (f.oneTime <= 0) out.report("oneTime", "must be more than 0 (the seconds of one fade)");
        if (!f.gameObject()->getComponent<engine::Graphic>()) out.report("", "the object has no Image or Text to fade");
      });
}
NOGGLE_COMPONENT(ImageFadeTool)

}  // namespace framework
