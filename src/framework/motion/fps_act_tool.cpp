/*
 * Plays the sprites as a loop from a coroutine that OnEnable starts, beginning with the first
 * sprite. Waits go through one MotionClock, so a late frame shortens the next wait instead of
 * slowing the loop: four sprites at 0.2 s keep to a 0.8 s cycle.
 */
#include "framework/motion/fps_act_tool.h"

#include "engine/log.h"
#include "framework/motion/motion_clock.h"

namespace framework {

namespace {
constexpr int kRounds = 999999999;
}

void FpsActTool::OnEnable() {
  if (isCt) return;
  if (!img) img = gameObject()->getComponent<engine::Image>();
  if (!img) {
    engine::log::errorOnce(gameObject()->path() + ": FpsActTool has no image to animate");
    return;
  }
  // With no sprites, play would run through its rounds without reaching a wait and hold up the
  // frame.
  if (sprites.empty()) return;
  StartCoroutine(play());
}

engine::Task FpsActTool::play() {
  MotionClock clock;
  for (int round = 0; round < kRounds; ++round)
    for (const engine::SpriteRef& frame : sprites) {
      if (img) img->setSprite(frame);
      co_await clock.after(perImgTime);
    }
}

void FpsActTool::describe(engine::ClassBuilder<FpsActTool>& c) {
  c.field("img", &FpsActTool::img)
      .field("sprites", &FpsActTool::sprites).required()
      .field("perImgTime", &FpsActTool::perImgTime)
      .field("isCt", &FpsActTool::isCt)
      .check([](const FpsActTool& f, engine::SelfCheck& out) {
        if (!f.img && !f.gameObject()->getComponent<engine::Image>()) out.report("img", "not set, and the object has no Image to animate");
        if (f.perImgTime <= 0) out.report("perImgTime", "must be more than 0");
      });
}
NOGGLE_COMPONENT(FpsActTool)

}  // namespace framework
