#pragma once
// The modal-view flags every Back-key handler consults, and the title controller's view buttons.
#include "engine/reflect.h"

namespace core {

class StartSceneCtr : public engine::Component {
 public:
  inline static bool haveViewNow = false;
  inline static bool haveSonViewNow = false;
  engine::Ref<engine::GameObject> settingView, ADSView, quitView, dayGiftView;

  void SettingButton() { open(settingView); }
  void ADSBtn() { open(ADSView); }
  void ShowDayGiftView() { open(dayGiftView); }
  void Quit();
  static void describe(engine::ClassBuilder<StartSceneCtr>& c);

 private:
  static void open(const engine::Ref<engine::GameObject>& v) {
    if (v) v->setActive(true);
  }
};

}  // namespace core
