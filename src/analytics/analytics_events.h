#pragma once
// The analytics events the game reports. Each goes to the event-analytics service (and the headless event
// stream) and, once the app-services platform has confirmed its dependencies, also to the app-services analytics.
#include <map>
#include <string>

namespace analytics {

using Params = std::map<std::string, std::string>;
void logEvent(const std::string& name, const Params& params = {});
// "group" followed by the level divided by 95, valued the level: the parameter of pass and skip events.
Params levelGroupParam(int level);
// Sends an install-attribution event.
void sendAttribution(const std::string& token);

// The catalogue. Every event carries exactly one parameter.
inline constexpr const char* kNewLevelPassed = "NewLevelPassed";          // win view opens, English (group)
inline constexpr const char* kNewLevelPassedEs = "NewLevelPassed_ES";     // win view opens, Spanish (group)
inline constexpr const char* kUseTips = "UseTips";                        // win view opens: level -> "1"/"0"
inline constexpr const char* kTapSkipDirect = "TapSkip_Direct";           // skip, no failure, no hint
inline constexpr const char* kTapSkipManyErrors = "TapSkip_ManyErrors";   // skip after a failure, no hint
inline constexpr const char* kUseTipsTapSkipDirect = "UseTipsTapSkip_Direct";          // skip after the hint
inline constexpr const char* kUseTipsTapSkipManyErrors = "UseTipsTapSkip_ManyErrors";  // skip after both
inline constexpr const char* kGetPropsTapVideo = "GetProps_TapVideo";     // a rewarded video paid out: "ID" -> "ID"
inline constexpr const char* kAdjustStatus = "AdjustStatus";              // milestone check: levelcompleteN -> yes/no
inline constexpr const char* kMaybeCheat = "MaybeCheat";                  // milestone check found too few ads or levels

}  // namespace analytics
