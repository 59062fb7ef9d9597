/*
 * Checks the ways a player can reach the makers: the support mail, the store page, the settings
 * behind both, and the two views that open them. The fixture points the engine at a temporary
 * content folder, writes a settings file there and reloads it, so the address builders work from
 * known values. Address tests compare the built text directly, while the view tests press a button
 * and then read the url events, the platform hook and the stored rating flag. Content folders and
 * device facts are process-wide, so they are saved before a test and put back after it.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include "core/game_state.h"
#include "engine/templates.h"
#include "services/feedback_links.h"
#include "services/rate_dialog.h"
#include "services/service_settings.h"
#include "services/setting_view_ctr.h"
#include "services_test_support.h"

namespace {

class FeedbackTest : public services_test::ServicesTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates dir_, and the content folder lies inside it.
    ServicesTest::SetUp();
    savedDirs_ = engine::Resources::get().contentDirs();
    savedDevice_ = engine::platform::device();
    content_ = dir_ / "content";
    std::filesystem::create_directories(content_ / "settings");
    engine::Resources::get().setContentDirs({content_.string()});
    writeSettings(R"({"supportAddress": "help@example.org", "storeAddress": "https://store.example.org/",
                      "appIdentifier": "org.example.noggle"})");
  }
  // The content folders go back before the reload, so the settings are read again from their usual
  // place and not from the folder about to be deleted. The base tear-down removes that folder, so
  // it runs last.
  void TearDown() override {
    engine::Resources::get().setContentDirs(savedDirs_);
    engine::platform::device() = savedDevice_;
    services::reloadServiceSettings();
    ServicesTest::TearDown();
  }
  void writeSettings(const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reload reads it.
    std::ofstream(content_ / "settings" / "services.json") << text;
    services::reloadServiceSettings();
  }
  // A view object carrying the given controller, live in the world.
  template <class C>
  C* liveView(const std::string& name) {
    auto obj = std::make_unique<engine::GameObject>(name);
    auto* ctr = obj->addComponent<C>();
    // The world owns the object from here on. The returned controller and lastView_ are plain
    // pointers that last only until the world is reset.
    lastView_ = goLive(std::move(obj));
    return ctr;
  }

  std::filesystem::path content_;
  std::vector<std::string> savedDirs_;
  engine::platform::DeviceInfo savedDevice_;
  engine::GameObject* lastView_ = nullptr;
};

TEST_F(FeedbackTest, TheMailCarriesTheDeviceAndTheHighestUnlockedLevel) {
  auto& device = engine::platform::device();
  device.operatingSystem = "Android OS 13 / API-33";
  device.model = "Pixel 7";
  device.appVersion = "2.4.1";
  engine::World::get().setScreenSize(1080, 2400);
  core::plainStore().setInt(core::kLevelPlayingKey, 42);
  core::GameState::chosenLevel = 7;  // the level being played does not matter, the progress does

  const std::string br = "%0D%0A";
  // The body is percent-encoded throughout, with each line break as the pair CR LF. Five breaks
  // come first and leave the player room to write above the device facts.
  EXPECT_EQ(services::feedbackMailAddress(),
            "mailto:help@example.org?subject=Noggle%20Contact&body=" + br + br + br + br + br +
                "Please%20don%27t%20delete%20the%20important%20info%20below%21" + br +
                "System%20Vecsion%3AAndroid%20OS%2013%20%2F%20API-33" + br + "Model%3APixel%207" + br +
                "Screen%3A1080x2400" + br + "App%20Version%3A2.4.1" + br + "Level%3A42" + br);
}

// Device facts come from the device: whatever they hold stays inside the body, as text.
TEST_F(FeedbackTest, DeviceTextCannotEndTheBodyOrAddFieldsToTheMail) {
  auto& device = engine::platform::device();
  // In a mailto address '&' starts another field and '#' ends the query, while CR LF could begin a
  // new mail header. The accented letter checks that text is escaped byte by byte: in UTF-8 it
  // becomes %C3%A9.
  device.model = "Pixel&cc=spy@example.org#\r\nBcc: x\"<é>";
  device.operatingSystem = "100% OS?";
  const std::string address = services::feedbackMailAddress();
  // The 6 skips the length of "&body=", leaving just the body text.
  const std::string body = address.substr(address.find("&body=") + 6);
  // '%' is missing from this list because every escape begins with it.
  EXPECT_EQ(body.find_first_of("&#?=\r\n \"<>"), std::string::npos) << body;
  EXPECT_NE(body.find("Pixel%26cc%3Dspy%40example.org%23%0D%0ABcc%3A%20x%22%3C%C3%A9%3E"), std::string::npos) << body;
  EXPECT_NE(body.find("100%25%20OS%3F"), std::string::npos) << body;
}

TEST_F(FeedbackTest, TheStorePageNamesThisGame) {
  EXPECT_EQ(services::storePageAddress(), "https://store.example.org/store/apps/details?id=org.example.noggle");
  // This file names no store address, so the Google Play default returns, and the identifier now
  // comes from the device.
  writeSettings(R"({"appIdentifier": ""})");
  engine::platform::device().appIdentifier = "com.device.game";
  EXPECT_EQ(services::storePageAddress(), "https://play.google.com/store/apps/details?id=com.device.game");
}

TEST_F(FeedbackTest, BadSettingsAreNamedAndKeepTheirDefaults) {
  struct Case {
    const char* file;
    const char* error;
  } cases[] = {
      {"", "settings/services.json: line 1, column 1: syntax error"},
      {"{\n  \"supportAddress\": \"a@b.c\"\n  \"storeAddress\": 1}", "settings/services.json: line 3, column 16: syntax error"},
      {R"(["support@noggle.game"])", "settings/services.json: expected a JSON object"},
      {R"({"supportAddress": "no at sign"})", "settings/services.json: supportAddress: expected a mail address"},
      {R"({"supportAddress": 12})", "settings/services.json: supportAddress: expected a mail address"},
      {R"({"storeAddress": "play.google.com"})", "settings/services.json: storeAddress: expected an http://"},
      {R"({"storeAddress": "https://x.org/?a=b"})", "settings/services.json: storeAddress: expected an http://"},
      {R"({"appIdentifier": "com..game"})", "settings/services.json: appIdentifier: expected an application"},
      {R"({"supportAddress": "help@example.org\r\nBcc: x@y.z"})", "settings/services.json: supportAddress: expected"},
      {R"({"supportAddress": "\"help\"@example.org"})", "settings/services.json: supportAddress: expected"},
      {R"({"supportAddress": "<help@example.org>"})", "settings/services.json: supportAddress: expected"},
      {R"({"storeAddress": "https://x.org/\"><script>"})", "settings/services.json: storeAddress: expected"},
      {R"({"storeAddress": "https://x.org/a\nb"})", "settings/services.json: storeAddress: expected"},
      {R"({"supportEmail": "a@b.c"})", "settings/services.json: unknown setting 'supportEmail'"},
  };
  for (const Case& c : cases) {
    std::ofstream(content_ / "settings" / "services.json") << c.file;
    std::vector<std::string> errors;
    services::ServiceSettings read = services::loadServiceSettings(errors);
    ASSERT_EQ(errors.size(), 1u) << c.file;
    // rfind with position 0 can only match at the very start, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
    // One mistake discards the file's good values too: the second file holds a well-formed
    // supportAddress, yet the default must come back.
    services::ServiceSettings defaults;
    EXPECT_EQ(read.supportAddress, defaults.supportAddress) << c.file;
    EXPECT_EQ(read.storeAddress, defaults.storeAddress) << c.file;
    EXPECT_EQ(read.appIdentifier, defaults.appIdentifier) << c.file;
  }
  // A file that is not there is reported like a bad one, with a single error.
  std::filesystem::remove(content_ / "settings" / "services.json");
  std::vector<std::string> errors;
  services::loadServiceSettings(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not found"), std::string::npos) << errors[0];
}

// Every way to the store page or the mail marks the game rated and hands exactly one address to the device;
// the rating view closes after it.
TEST_F(FeedbackTest, ContactActionsMarkRatedAndOpenOneAddress) {
  std::vector<std::string> opened;
  // The hook refers to a local list, so it has to be cleared before this test returns.
  engine::platform::hooks().openUrl = [&](const std::string& a) { opened.push_back(a); };
  // Each call builds a fresh live view, so no case sees a view that an earlier one has closed.
  auto settings = [this] { return liveView<services::SettingViewCtr>("settingView"); };
  auto rating = [this] { return liveView<services::RateDialog>("rateView"); };
  struct Case {
    const char* name;
    std::function<void()> act;
    bool ratingView;
    const char* addressStart;
  } cases[] = {
      {"settings rate", [&] { settings()->Rate(); }, false, "https://store.example.org/store/apps/details?id="},
      {"settings mail", [&] { settings()->E_mail(); }, false, "mailto:help@example.org?subject="},
      {"rating rate", [&] { rating()->Rate(); }, true, "https://store.example.org/"},
      {"rating mail", [&] { rating()->E_mail(); }, true, "mailto:help@example.org?subject="},
      {"five stars", [&] {
         auto* dialog = rating();
         dialog->ClickStar(5);
         dialog->GoToGooglePlay();
       }, true, "https://store.example.org/"},
  };
  for (const Case& c : cases) {
    // Clear the flag and both records for each case; otherwise the rating and the count of one
    // could be left over from the case before.
    core::encryptedStore().setBool("rate", false);
    events_.clear();
    opened.clear();
    c.act();
    EXPECT_TRUE(core::encryptedStore().getBool("rate", false)) << c.name;
    ASSERT_EQ(urls().size(), 1u) << c.name;
    EXPECT_EQ(urls()[0].rfind(c.addressStart, 0), 0u) << c.name << ": " << urls()[0];
    // The event stream and the device hook must report the same address, so neither path can skip
    // or repeat it.
    EXPECT_EQ(opened, urls()) << c.name;
    if (c.ratingView) {
      EXPECT_FALSE(lastView_->activeSelf()) << c.name << " leaves the rating view open";
    }
  }
  engine::platform::hooks().openUrl = nullptr;
}

// With no star chosen the submit button only shakes the star row, on real time because the view stops the game.
TEST_F(FeedbackTest, SubmittingNoStarShakesTheRowAndRatesNothing) {
  // Built by hand instead of with liveView, because the star row must be attached before the view
  // wakes.
  auto view = std::make_unique<engine::GameObject>("rateView");
  auto* dialog = view->addComponent<services::RateDialog>();
  auto row = std::make_unique<engine::GameObject>("Stars");
  row->anchoredPosition = {0, 50};
  dialog->allStar = view->addChild(std::move(row));
  goLive(std::move(view));
  // With the time scale at 0 game time stands still, so a shake that ran on it would never move
  // the row.
  engine::World::get().setTimeScale(0);

  dialog->GoToGooglePlay();
  float furthest = 0;
  // 30 frames of 1/60 s make half a second, in which the shake has to reach its peak of about 2
  // units and settle again.
  for (int i = 0; i < 30; ++i) {
    frames(1);
    furthest = std::max(furthest, std::abs(dialog->allStar->localPosition().x - dialog->v3.x));
  }
  EXPECT_NEAR(furthest, 2.0f, 0.5f);
  EXPECT_FLOAT_EQ(dialog->allStar->localPosition().x, dialog->v3.x);
  EXPECT_FLOAT_EQ(dialog->allStar->localPosition().y, dialog->v3.y);
  EXPECT_TRUE(dialog->gameObject()->activeSelf());
  // Stricter than reading false: the key must never have been written.
  EXPECT_FALSE(core::encryptedStore().textOf("rate").has_value());
  EXPECT_TRUE(urls().empty());
  // The time scale belongs to the shared world, so put it back for whatever runs next.
  engine::World::get().setTimeScale(1);
}

}  // namespace
