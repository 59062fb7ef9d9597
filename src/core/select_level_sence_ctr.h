#pragma once
// The level-selection scene: a scrolling grid of all levels, two a row, over a preloaded game scene.
#include <memory>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace core {

class SelectLevelSenceCtr : public engine::Component {
 public:
  inline static SelectLevelSenceCtr* instance = nullptr;
  std::shared_ptr<engine::SceneLoad> async;
  engine::Ref<engine::GameObject> settingView, ADSView, quitView, dayGiftView, hintAdd;
  engine::Ref<engine::Text> hintCount;
  bool isCt = false;

  void SettingButton() { open(settingView); }
  void ADSBtn() { open(ADSView); }
  void ShowDayGiftView() { open(dayGiftView); }
  void Quit();
  // Lets the preloaded game scene take over on the chosen level.
  void PlayChosenLevel();

  void OnEnable() override;
  void OnDestroy() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<SelectLevelSenceCtr>& c);

 private:
  static void open(const engine::Ref<engine::GameObject>& v) {
    if (v) v->setActive(true);
  }
};

}  // namespace core
