/*
 * Decides, from the number of passed levels, which attribution token to send. MilestoneEvent
 * leaves at once unless the count is exactly a milestone, then splits by the player's recorded
 * version. Older versions send the first set's token directly; newer ones do so at 15, use the
 * second set at 30, and above that send a token only if the ad and level counts are high enough.
 */
#include "analytics/milestones.h"

#include <algorithm>
#include <string>

#include "analytics/analytics_events.h"
#include "analytics/analytics_settings.h"
#include "core/game_state.h"
#include "core/stores.h"
#include "engine/log.h"

namespace analytics {

namespace {

// From 60 passes on, a milestone pays only when the player has seen enough ads and got far enough.
struct Plausibility {
  int milestone;
  int ads;     // innerAdCount at least this
  int levels;  // furthest level passed at least this
};
constexpr Plausibility kPlausibility[] = {{60, 8, 27}, {150, 23, 81}, {250, 25, 90}, {500, 40, 150}, {750, 60, 210}};

bool isMilestone(int passes) { return std::find(std::begin(kMilestones), std::end(kMilestones), passes) != std::end(kMilestones); }

void send(const std::map<int, std::string>& tokens, int milestone) {
  auto it = tokens.find(milestone);
  if (it == tokens.end()) {
    engine::log::errorOnce("analytics: no attribution token for milestone " + std::to_string(milestone));
    return;
  }
  sendAttribution(it->second);
}

// The furthest level the player has passed, the one just passed included ("level_playing" moves on after the check).
int furthestLevelPassed() {
  // With level 40 being played and level 40 just passed, max(39, 40) gives 40; after replaying
  // level 12 it gives 39. The cap keeps the result within maxLevel.
  return std::min(core::GameState::maxLevel, std::max(core::levelPlaying() - 1, core::GameState::chosenLevel));
}

// Call it only when at least one of the two is false; with both true it would still answer
// "adsnotenough".
const char* cheatReason(bool enoughLevels, bool enoughAds) {
  if (!enoughLevels && !enoughAds) return "NotLevelAndAds";
  return enoughLevels ? "adsnotenough" : "levelsnotenough";
}

void checkPlausibility(const Plausibility& bound, const AnalyticsSettings& settings) {
  bool enoughAds = core::GameState::innerAdCount.GetValue() >= bound.ads;
  bool enoughLevels = furthestLevelPassed() >= bound.levels;
  std::string param = "levelcomplete" + std::to_string(bound.milestone);
  if (enoughAds && enoughLevels) {
    send(settings.secondSetTokens, bound.milestone);
    logEvent(kAdjustStatus, {{param, "yes"}});
  } else {
    // At milestone 150, 23 ads are enough but level 80 is short of 81: this logs levelcomplete150
    // as "no", then the reason "levelsnotenough", and no token is sent.
    logEvent(kAdjustStatus, {{param, "no"}});
    logEvent(kMaybeCheat, {{param, cheatReason(enoughLevels, enoughAds)}});
  }
  core::StoreChange reset;
  core::GameState::lvPassCount.SetValue(0);
  core::GameState::innerAdCount.SetValue(0);
}

void secondGeneration(int passes, const AnalyticsSettings& settings) {
  if (passes == 15) {
    send(settings.firstSetTokens, 15);
    return;
  }
  if (passes == 30) {
    send(settings.secondSetTokens, 30);
    return;
  }
  for (auto& bound : kPlausibility)
    if (bound.milestone == passes) checkPlausibility(bound, settings);
}

}  // namespace

void MilestoneEvent() {
  int passes = core::GameState::lvPassCount.GetValue();
  // Returning here keeps the settings file from being read after ordinary passes.
  if (!isMilestone(passes)) return;
  AnalyticsSettings settings = analyticsSettings();
  // A player without a recorded version reads as 0 and takes the first branch; exactly 3.5 takes
  // the second.
  if (core::plainStore().getFloat("version", 0) < kSecondGenerationVersion) send(settings.firstSetTokens, passes);
  else secondGeneration(passes, settings);
}

}  // namespace analytics
