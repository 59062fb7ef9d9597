// The milestone check after a pass, in both generations, with its ads and levels test.
#include <vector>

#include "analytics/analytics_settings.h"
#include "analytics/event_services.h"
#include "analytics/milestones.h"
#include "analytics_test_support.h"

namespace {

using Milestones = analytics_test::AnalyticsTest;
using analytics_test::Json;
using core::GameState;

// Runs the milestone check on prepared game state and compares what it sends with what is
// expected. MilestoneEvent takes no arguments: it reads the stored version and level_playing, the
// chosen level and the pass and ad counters, so a test sets these first. Its results come out as
// attribution tokens, analytics events and, in some cases, counters set back to zero. A table
// covers the outcomes, and two further tests look at the files written and at settings with tokens
// left out.
struct Case {
  float version;
  int passes, ads;
  int levelPlaying, chosenLevel;  // the furthest level passed is the larger of levelPlaying - 1 and chosenLevel
  std::vector<std::string> tokens;
  std::vector<std::string> events;  // "Name param=value"
  // True for the rows where the ads and levels test is made, whether it passes or fails; both
  // counters must then be 0 afterwards, and otherwise keep their values.
  bool resets;
};

std::string describe(const Json& e) {
  // Shows just the first parameter, which is enough as the events expected here carry one each.
  auto& params = e["params"];
  return e.value("name", "") + " " + params.begin().key() + "=" + params.begin()->get<std::string>();
}

TEST_F(Milestones, MilestoneOutcomesInBothGenerations) {
  // Rows come in near pairs around a limit. At version 3.5 and pass 60, level_playing 28 with
  // chosen level 1 gives max(27, 1) = 27, which is enough; 27 with 26 gives 26, which is not.
  // Likewise 8 ads are enough and 7 are not. Versions 0 and 3.4 get their token at pass 60 without
  // any such test, even with 0 ads and level 4. Passes 16 and 61 are no milestones and send
  // nothing.
  const Case cases[] = {
      {0, 15, 0, 16, 15, {"token-level-15"}, {}, false},
      {3.5f, 15, 0, 16, 15, {"token-level-15"}, {}, false},
      {0, 30, 0, 31, 30, {"token-level-30"}, {}, false},
      {3.5f, 30, 0, 31, 30, {"token-level-30-b"}, {}, false},
      {0, 60, 0, 5, 4, {"token-level-60"}, {}, false},
      {3.4f, 60, 8, 61, 60, {"token-level-60"}, {}, false},
      {0, 150, 0, 12, 11, {"token-level-150"}, {}, false},
      {3.5f, 60, 8, 28, 1, {"token-level-60-b"}, {"AdjustStatus levelcomplete60=yes"}, true},
      {3.5f, 60, 8, 26, 27, {"token-level-60-b"}, {"AdjustStatus levelcomplete60=yes"}, true},
      {3.5f, 60, 7, 61, 60, {}, {"AdjustStatus levelcomplete60=no", "MaybeCheat levelcomplete60=adsnotenough"}, true},
      {3.5f, 60, 8, 27, 26, {}, {"AdjustStatus levelcomplete60=no", "MaybeCheat levelcomplete60=levelsnotenough"}, true},
      {3.5f, 60, 7, 27, 26, {}, {"AdjustStatus levelcomplete60=no", "MaybeCheat levelcomplete60=NotLevelAndAds"}, true},
      {3.5f, 150, 22, 200, 199, {}, {"AdjustStatus levelcomplete150=no", "MaybeCheat levelcomplete150=adsnotenough"}, true},
      {3.5f, 250, 25, 91, 90, {"token-level-250-b"}, {"AdjustStatus levelcomplete250=yes"}, true},
      {3.5f, 500, 40, 150, 149, {}, {"AdjustStatus levelcomplete500=no", "MaybeCheat levelcomplete500=levelsnotenough"}, true},
      {3.5f, 750, 60, 333, 332, {"token-level-750-b"}, {"AdjustStatus levelcomplete750=yes"}, true},
      {3.5f, 16, 30, 17, 16, {}, {}, false},
      {0, 61, 30, 62, 61, {}, {}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version) + ", pass " + std::to_string(c.passes) + ", ads " +
                 std::to_string(c.ads) + ", level_playing " + std::to_string(c.levelPlaying));
    // The rows share one fixture, so events left from the row before would be counted again. For
    // the same reason all five inputs are set anew below, as a row that resets leaves both
    // counters at 0.
    events_.clear();
    core::plainStore().setFloat("version", c.version);
    core::plainStore().setInt(core::kLevelPlayingKey, c.levelPlaying);
    GameState::chosenLevel = c.chosenLevel;
    GameState::lvPassCount.SetValue(c.passes);
    GameState::innerAdCount.SetValue(c.ads);

    analytics::MilestoneEvent();

    std::vector<std::string> tokens, events;
    // Tokens and analytics events arrive mixed in one stream, so each kind is picked out and
    // compared on its own.
    for (auto& e : streamed("attribution")) tokens.push_back(e.value("token", ""));
    for (auto& e : streamed("analytics")) events.push_back(describe(e));
    EXPECT_EQ(tokens, c.tokens);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(GameState::lvPassCount.GetValue(), c.resets ? 0 : c.passes);
    EXPECT_EQ(GameState::innerAdCount.GetValue(), c.resets ? 0 : c.ads);
  }
}

TEST_F(Milestones, AttributionsAndEventsReachTheirOwnFiles) {
  core::plainStore().setFloat("version", 3.5f);
  // The chosen level is not set here and need not be: level_playing 61 alone makes the furthest
  // level at least 60, well over the 27 that pass 60 needs.
  core::plainStore().setInt(core::kLevelPlayingKey, 61);
  GameState::lvPassCount.SetValue(60);
  GameState::innerAdCount.SetValue(8);
  analytics::MilestoneEvent();

  auto attributions = lines(analytics::kAttributionFile);
  ASSERT_EQ(attributions.size(), 1u);
  EXPECT_EQ(attributions[0].value("token", ""), "token-level-60-b");
  auto events = lines(analytics::kEventAnalyticsFile);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].value("name", ""), "AdjustStatus");
  EXPECT_EQ(events[0]["params"], Json({{"levelcomplete60", "yes"}}));
  EXPECT_TRUE(lines(analytics::kAppServicesFile).empty()) << "the copy stays off until the dependency check succeeds";
}

TEST_F(Milestones, AMissingTokenIsNamedAndItsMilestoneSendsNothing) {
  auto content = dir_ / "content";
  std::filesystem::create_directories(content / "settings");
  // The second set has no "60" and an empty "750", and both must be reported. It has no "15"
  // either, which is no error: version 3.5 gets the same token as version 0 at pass 15. The
  // unnamed stream closes at the end of the statement, so the file is complete before it is read.
  std::ofstream(content / "settings" / "analytics.json")
      << R"({"analyticsKey": "k", "attributionTokens": {"first": {"15": "a", "30": "b", "60": "c", "150": "d",
          "250": "e", "500": "f", "750": "g"}, "second": {"30": "h", "150": "i", "250": "j", "500": "k", "750": ""}}})";
  // The folder with the test's own settings is listed before the game's data, and the errors below
  // show that its file is the one read.
  engine::Resources::get().setContentDirs({content.string(), NOGGLE_DATA_DIR});

  std::vector<std::string> errors;
  analytics::readAnalyticsSettings(errors);
  EXPECT_EQ(errors, (std::vector<std::string>{"settings/analytics.json: attributionTokens.second.\"60\": needs a token",
                                              "settings/analytics.json: attributionTokens.second.\"750\": needs a token"}));

  core::plainStore().setFloat("version", 3.5f);
  core::plainStore().setInt(core::kLevelPlayingKey, 100);
  // With 8 ads and level 99 passed the test itself succeeds, so the missing token is the one
  // reason for sending no attribution. A failed test would have streamed two events, not the
  // single one expected below.
  GameState::lvPassCount.SetValue(60);
  GameState::innerAdCount.SetValue(8);
  analytics::MilestoneEvent();
  EXPECT_TRUE(streamed("attribution").empty());
  EXPECT_EQ(streamed("analytics").size(), 1u) << "the check itself still reports and resets";
  EXPECT_EQ(GameState::lvPassCount.GetValue(), 0);
}

}  // namespace
