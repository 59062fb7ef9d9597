#pragma once
// The analytics configuration of the build (data/settings/analytics.json): the event-analytics key and the
// attribution tokens of the pass milestones. The file holds placeholders; a release build puts its own values there.
#include <map>
#include <string>
#include <vector>

namespace analytics {

struct AnalyticsSettings {
  std::string analyticsKey;
  std::map<int, std::string> firstSetTokens;   // milestone -> token, all seven milestones
  std::map<int, std::string> secondSetTokens;  // 30 to 750; milestone 15 shares the first set's token
};

// Every problem is added to errors as "settings/analytics.json: field: what is wrong".
AnalyticsSettings readAnalyticsSettings(std::vector<std::string>& errors);
// As the game reads them: problems go to the diagnostic log once.
AnalyticsSettings analyticsSettings();

}  // namespace analytics
