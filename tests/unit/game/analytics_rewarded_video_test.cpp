// The rewarded video's pay-out (hint, ad count, analytics), an early close, the no-video switch, the
// interstitial points and the house video's settings, with the ad manager on the house video client.
#include <SDL.h>

#include "ads/ad_manager.h"
#include "ads/ad_settings.h"
#include "analytics/event_services.h"
#include "analytics_test_support.h"
#include "engine/ui.h"

namespace {

using ads::ADManager;
using analytics_test::Json;
using core::GameState;

// Plays the house video through the ad manager in simulated time and checks what each way out of
// it pays. A test starts the manager in a live object, runs the world until a video is ready,
// shows it, and then lets it end or closes it. Results are read from the hint and ad counters, the
// event stream and the manager's flags. Further tests cover the no-video switch, the ads counted
// when the win view closes and the reading of the settings.
class RewardedVideo : public analytics_test::AnalyticsTest {
 protected:
  void TearDown() override {
    // The variable belongs to the whole process, so it is put back after each test; otherwise the
    // tests that run later would get no video.
    SDL_setenv("NOGGLE_NO_VIDEO", "0", 1);
    AnalyticsTest::TearDown();
  }
  // The world owns the object, so the returned pointer holds only until the world is reset in
  // TearDown.
  ADManager* startManager() {
    auto obj = std::make_unique<engine::GameObject>("Services");
    auto* manager = obj->addComponent<ADManager>();
    goLive(std::move(obj));
    return manager;
  }
  static engine::GameObject* clip() { return engine::World::get().findActive("HouseVideo"); }
  int payouts() const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (auto& e : streamed("analytics")) n += e.value("name", "") == "GetProps_TapVideo";
    return n;
  }
};

TEST_F(RewardedVideo, PlayedToTheEndPaysOneHintOneAdAndOneEventToEachService) {
  // Switches the copy on before the video, so that the pay-out's single parameter gives one line
  // in the app-services file too.
  analytics::AppServices::get().checkDependencies(dir_.string());
  analytics::AppServices::get().waitForCheck();
  ADManager* manager = startManager();
  run(1);
  EXPECT_FALSE(manager->showRewardAd()) << "still warming up";
  // Makes 5.5 s in all, just past the first poll at 5 s.
  run(4.5f);
  EXPECT_TRUE(manager->hasRewardAD) << "the 5 s poll saw the ready video";
  ASSERT_TRUE(manager->showRewardAd());
  ASSERT_NE(clip(), nullptr);
  run(10);
  EXPECT_EQ(clip(), nullptr);
  // The counter starts at 3, as the tests without a pay-out show, so 4 means exactly one hint.
  EXPECT_EQ(GameState::hint.GetValue(), 4);
  EXPECT_EQ(GameState::innerAdCount.GetValue(), 1);
  EXPECT_EQ(payouts(), 1);
  EXPECT_EQ(streamed("analytics").back()["params"], Json({{"ID", "ID"}}));
  EXPECT_EQ(lines(analytics::kAppServicesFile).size(), 1u);
  EXPECT_FALSE(manager->hasRewardAD);
}

TEST_F(RewardedVideo, ClosedEarlyPaysNothingAndKeepsWhereItCameFrom) {
  ADManager* manager = startManager();
  // Enough for the video to be ready though the 5 s poll has not come yet: showing it does not
  // depend on the flag that the poll sets.
  run(3);
  ASSERT_TRUE(manager->showRewardAd());
  // Set while the video is playing, to show below that an early close leaves it alone.
  manager->isWinView = true;
  run(2);
  clip()->find("Close")->getComponent<engine::Button>()->click();
  run(1);
  EXPECT_EQ(clip(), nullptr);
  EXPECT_EQ(GameState::hint.GetValue(), 3);
  EXPECT_EQ(GameState::innerAdCount.GetValue(), 0);
  EXPECT_EQ(payouts(), 0);
  EXPECT_TRUE(manager->isWinView);
  EXPECT_FALSE(manager->showRewardAd()) << "the next video loads after the next poll";
  // Seven more seconds leave room for the next poll and for the new video to get ready.
  run(7);
  EXPECT_TRUE(manager->showRewardAd());
}

TEST_F(RewardedVideo, WithNoVideoTheOfferOpensTheApologyAndNothingElseChanges) {
  SDL_setenv("NOGGLE_NO_VIDEO", "1", 1);
  ADManager* manager = startManager();
  auto offer = std::make_unique<engine::GameObject>("ADSView");
  auto apology = std::make_unique<engine::GameObject>("ADSFialView");
  // Done before the move into the offer below, which leaves this pointer empty; from there on the
  // view reaches the apology through the pointer addChild returns.
  apology->setActive(false);
  auto* view = offer->addComponent<ads::ADSView>();
  view->ADSFallView = offer->addChild(std::move(apology));
  goLive(std::move(offer));
  run(6);
  EXPECT_FALSE(manager->hasRewardAD);
  view->ADSBtn();
  run(1);
  EXPECT_TRUE(view->ADSFallView->activeSelf());
  EXPECT_EQ(clip(), nullptr);
  EXPECT_EQ(GameState::hint.GetValue(), 3);
  EXPECT_EQ(GameState::innerAdCount.GetValue(), 0);
  // A counter of 0 could also have been written as 0; the empty text shows that the store was not
  // touched.
  EXPECT_TRUE(core::storedText("innerAdCount").empty()) << "nothing was written";
}

TEST_F(RewardedVideo, WinViewClosingsCountAnAdOnlyAfterTheFirstMinuteOfGameTime) {
  ADManager* manager = startManager();
  run(59);
  ads::onWinViewClosed();
  EXPECT_EQ(GameState::innerAdCount.GetValue(), 0);
  engine::World::get().setTimeScale(0);
  // If stopped time counted, the total would now be 64 s and the next closing would add an ad.
  run(5);
  ads::onWinViewClosed();
  EXPECT_EQ(GameState::innerAdCount.GetValue(), 0) << "stopped game time does not count";
  engine::World::get().setTimeScale(1);
  // 59 + 1.5 = 60.5 s of game time, just over the minute; both closings that follow then count,
  // with no wait between them.
  run(1.5f);
  EXPECT_GT(manager->adTime, 60);
  ads::onWinViewClosed();
  ads::onWinViewClosed();
  EXPECT_EQ(GameState::innerAdCount.GetValue(), 2);
}

TEST_F(RewardedVideo, SettingsProblemsNameTheFileAndField) {
  auto content = dir_ / "content";
  std::filesystem::create_directories(content / "settings");
  std::ofstream(content / "settings" / "ads.json")
      << R"({"video": "yes", "videoSeconds": 0, "vidoe": true, "tips": [{"en": "Look up"}, {"en": "a", "es": "b"}]})";
  engine::Resources::get().setContentDirs({content.string()});
  std::vector<std::string> errors;
  ads::AdSettings settings = ads::readAdSettings(errors);
  // The errors come in alphabetical order of the fields, not in the order of the file, where video
  // stands before tips.
  EXPECT_EQ(errors, (std::vector<std::string>{"settings/ads.json: tips[0]: needs {\"en\": text, \"es\": text}",
                                              "settings/ads.json: video: needs true or false",
                                              "settings/ads.json: videoSeconds: needs whole seconds, 1 or more",
                                              "settings/ads.json: vidoe: unknown field"}));
  // A field with a bad value keeps its default: "yes" and 0 are not taken over. The incomplete tip
  // is dropped, so the second one in the file becomes tips[0].
  EXPECT_TRUE(settings.video);
  EXPECT_EQ(settings.videoSeconds, 6);
  ASSERT_EQ(settings.tips.size(), 1u);
  EXPECT_EQ(settings.tips[0].spanish, "b");
}

}  // namespace
