#pragma once
// The settings view: sound, music and vibration toggles, the daily gift, the language choice, rate and mail.
#include <string>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace services {

class SettingViewCtr : public engine::Component {
 public:
  bool sound = true, music = true, tip = true;
  engine::Ref<engine::Text> hintCount;
  engine::Ref<engine::GameObject> soundClose, musicClose, tipClose;
  engine::Ref<engine::GameObject> dailyView, clView;
  engine::Ref<engine::Image> enBtn, esBtn;

  void SoundBtn();
  void MusicBtn();
  void TipBtn();
  void Rate();
  void E_mail();
  void DailyBtn();
  void ChangeLgBtn();
  void ChangeToSome(std::string code);

  void OnEnable() override;
  static void describe(engine::ClassBuilder<SettingViewCtr>& c);

 private:
  void showOffMarks();
  void highlightLanguage();
};

}  // namespace services
