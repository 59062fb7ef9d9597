/*
 * Checks that the settings switches reach a running sound service. The fixture puts the service
 * live first and then the settings view with its three "Off" marks. A test taps a switch, asks the
 * service for a sound or a vibration, and reads the outcome from the event stream, the marks and
 * the store.
 */
#include "framework/control_sound.h"
#include "services/setting_view_ctr.h"
#include "services_test_support.h"

namespace {

class SettingsTest : public services_test::ServicesTest {
 protected:
  // The sound service and a settings view, both live.
  void SetUp() override {
    ServicesTest::SetUp();
    auto sound = std::make_unique<engine::GameObject>("Services");
    audio_ = sound->addComponent<framework::ControlSound>();
    goLive(std::move(sound));
    auto view = std::make_unique<engine::GameObject>("settingView");
    settings_ = view->addComponent<services::SettingViewCtr>();
    for (auto* mark : {&settings_->soundClose, &settings_->musicClose, &settings_->tipClose})
      *mark = view->addChild(std::make_unique<engine::GameObject>("Off"));
    goLive(std::move(view));
  }
  bool lastSoundMuted() const {
    // Search from the newest event back, so sounds played earlier in the test do not count.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
      if (it->value("event", "") == "sound") return it->value("muted", false);
    ADD_FAILURE() << "no sound played";
    return false;
  }

  framework::ControlSound* audio_ = nullptr;
  services::SettingViewCtr* settings_ = nullptr;
};

// A switch acts on the sound service the moment it is tapped, not at the next start.
TEST_F(SettingsTest, SwitchesActAtOnce) {
  settings_->SoundBtn();
  audio_->PlaySoundFalse();
  EXPECT_TRUE(lastSoundMuted());
  EXPECT_TRUE(settings_->soundClose->activeSelf());
  settings_->SoundBtn();
  audio_->PlaySoundWin();
  EXPECT_FALSE(lastSoundMuted());
  EXPECT_FALSE(settings_->soundClose->activeSelf());

  settings_->TipBtn();
  EXPECT_FALSE(audio_->tip);
  // Drop the earlier sound events, so an empty list proves that Tip() sent nothing.
  events_.clear();
  audio_->Tip();
  EXPECT_TRUE(events_.empty()) << "no vibration with the switch off";
  // The default is true, so false can only come from a stored value.
  EXPECT_FALSE(core::encryptedStore().getBool("tip", true));
  EXPECT_TRUE(settings_->tipClose->activeSelf());
}

}  // namespace
