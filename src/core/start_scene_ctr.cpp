/*
 * Supplies the title controller's remaining parts: Quit hands the request to the platform layer,
 * and describe registers the four view references and the button methods by name with the engine's
 * reflection.
 */
#include "core/start_scene_ctr.h"

#include "engine/platform.h"

namespace core {

void StartSceneCtr::Quit() { engine::platform::quitApplication(); }

void StartSceneCtr::describe(engine::ClassBuilder<StartSceneCtr>& c) {
  c.field("settingView", &StartSceneCtr::settingView)
      .field("ADSView", &StartSceneCtr::ADSView)
      .field("quitView", &StartSceneCtr::quitView)
      .field("dayGiftView", &StartSceneCtr::dayGiftView)
      .method("SettingButton", &StartSceneCtr::SettingButton)
      .method("ADSBtn", &StartSceneCtr::ADSBtn)
      .method("ShowDayGiftView", &StartSceneCtr::ShowDayGiftView)
      .method("Quit", &StartSceneCtr::Quit);
}
NOGGLE_COMPONENT(StartSceneCtr)

}  // namespace core
