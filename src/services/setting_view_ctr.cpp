/*
 * Runs the settings view: its switches, language choice and links to rating, mail and the daily
 * gift. Each time the view is enabled it reads the switches from the encrypted store into its
 * members, and the off marks are drawn from those members. A switch button flips the stored value
 * first, then tells the sound controller if one exists, then redraws the marks. The language code
 * lives in the plain store instead.
 */
#include "services/setting_view_ctr.h"

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/log.h"
#include "framework/control_sound.h"
#include "localization/multilingualism_ctr.h"
#include "services/feedback_links.h"

namespace services {

namespace {

void setShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->setActive(shown);
}

// Hides the image through its alpha and leaves the object active; the colour is reset to white as
// well.
void setHighlight(const engine::Ref<engine::Image>& img, bool on) {
  if (img) img->color = {1, 1, 1, on ? 1.0f : 0.0f};
}

// Flips one stored switch, keeps the view's mirror in step and returns the new state.
bool flipSetting(const char* key, bool& mirror) {
  // The new state comes from the store, not from the mirror. A switch never stored counts as on,
  // so its first flip stores false. OnEnable must use the same default or the marks would disagree
  // with the first press.
  mirror = !core::encryptedStore().getBool(key, true);
  core::encryptedStore().setBool(key, mirror);
  return mirror;
}

}  // namespace

void SettingViewCtr::OnEnable() {
  // The hint count is written only here, so a change while the view stays open shows at the next
  // enable.
  if (hintCount) hintCount->text = "x" + std::to_string(core::GameState::hint.GetValue());
  auto& store = core::encryptedStore();
  sound = store.getBool("sound", true);
  music = store.getBool("music", true);
  tip = store.getBool("tip", true);
  showOffMarks();
}

void SettingViewCtr::showOffMarks() {
  // The marks mean "off", hence the negation: a mark shows when its switch is false.
  setShown(soundClose, !sound);
  setShown(musicClose, !music);
  setShown(tipClose, !tip);
}

void SettingViewCtr::SoundBtn() {
  bool on = flipSetting("sound", sound);
  if (auto* audio = framework::ControlSound::instance) on ? audio->OnSound() : audio->OffSound();
  showOffMarks();
}

void SettingViewCtr::MusicBtn() {
  bool on = flipSetting("music", music);
  if (auto* audio = framework::ControlSound::instance) on ? audio->OnMusic() : audio->OffMusic();
  showOffMarks();
}

void SettingViewCtr::TipBtn() {
  bool on = flipSetting("tip", tip);
  // Unlike sound and music, this switch is just a flag on the controller, with no on or off call.
  if (auto* audio = framework::ControlSound::instance) audio->tip = on;
  showOffMarks();
}

void SettingViewCtr::Rate() { rateInStore(); }

void SettingViewCtr::E_mail() { sendFeedbackMail(); }

void SettingViewCtr::DailyBtn() {
  gameObject()->setActive(false);
  setShown(dailyView, true);
}

void SettingViewCtr::ChangeLgBtn() {
  // The highlight is set before the language view is shown, so it opens with the current choice
  // marked.
  highlightLanguage();
  setShown(clView, true);
}

void SettingViewCtr::ChangeToSome(std::string code) {
  // Any other code is refused before anything is stored, so a wrongly wired button leaves the
  // language as it was.
  if (code != "en" && code != "es") {
    engine::log::errorOnce(gameObject()->path() + ": SettingViewCtr.ChangeToSome takes \"en\" or \"es\", not \"" + code + "\"");
    return;
  }
  // Store first, then announce: whatever reads the stored code during the change finds the new
  // one.
  core::plainStore().setString("Multilingualism", code);
  if (auto* language = localization::MultilingualismCtr::instance) language->ChangeLanguage();
  highlightLanguage();
}

void SettingViewCtr::highlightLanguage() {
  bool spanish = localization::isSpanish();
  setHighlight(enBtn, !spanish);
  setHighlight(esBtn, spanish);
}

void SettingViewCtr::describe(engine::ClassBuilder<SettingViewCtr>& c) {
  // These strings are the names the reflection layer knows the members by, so renaming a C++
  // member must leave its string alone unless the data that uses it changes too.
  c.field("hintCount", &SettingViewCtr::hintCount)
      .field("soundClose", &SettingViewCtr::soundClose)
      .field("musicClose", &SettingViewCtr::musicClose)
      .field("tipClose", &SettingViewCtr::tipClose)
      .field("dailyView", &SettingViewCtr::dailyView)
      .field("clView", &SettingViewCtr::clView)
      .field("enBtn", &SettingViewCtr::enBtn)
      .field("esBtn", &SettingViewCtr::esBtn)
      .method("SoundBtn", &SettingViewCtr::SoundBtn)
      .method("MusicBtn", &SettingViewCtr::MusicBtn)
      .method("TipBtn", &SettingViewCtr::TipBtn)
      .method("Rate", &SettingViewCtr::Rate)
      .method("E_mail", &SettingViewCtr::E_mail)
      .method("DailyBtn", &SettingViewCtr::DailyBtn)
      .method("ChangeLgBtn", &SettingViewCtr::ChangeLgBtn)
      .method("ChangeToSome", &SettingViewCtr::ChangeToSome);
}
NOGGLE_COMPONENT(SettingViewCtr)

}  // namespace services
