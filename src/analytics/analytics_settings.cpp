/*
 * Turns the analytics settings file into a key and two maps from milestone to token. Problems are
 * collected, not thrown: a bad field is left empty or out of its map and reading goes on, so one
 * run lists every problem found.
 */
#include "analytics/analytics_settings.h"

#include "analytics/milestones.h"
#include "analytics/settings_file.h"

namespace analytics {

namespace {

const char* kName = "analytics";

// The tokens of one set, for every milestone from `from` on.
std::map<int, std::string> readTokens(const nlohmann::json& sets, const char* set, int from,
                                      std::vector<std::string>& errors) {
  std::map<int, std::string> tokens;
  std::string where = settingsFileName(kName) + ": attributionTokens." + set;
  const nlohmann::json* list = sets.is_object() && sets.contains(set) ? &sets[set] : nullptr;
  if (!list || !list->is_object()) {
    errors.push_back(where + ": missing (milestone -> token)");
    return tokens;
  }
  for (int milestone : kMilestones) {
    // With from = 30, milestone 15 is passed over without an error, and the other six each need a
    // token.
    if (milestone < from) continue;
    std::string key = std::to_string(milestone);
    auto it = list->find(key);
    if (it == list->end() || !it->is_string() || it->get<std::string>().empty())
      errors.push_back(where + ".\"" + key + "\": needs a token");
    else
      tokens[milestone] = it->get<std::string>();
  }
  return tokens;
}

}  // namespace

AnalyticsSettings readAnalyticsSettings(std::vector<std::string>& errors) {
  AnalyticsSettings settings;
  auto json = readSettingsFile(kName, errors);
  if (!json) return settings;
  auto key = json->find("analyticsKey");
  if (key == json->end() || !key->is_string() || key->get<std::string>().empty())
    errors.push_back(settingsFileName(kName) + ": analyticsKey: needs the event-analytics key");
  else
    settings.analyticsKey = key->get<std::string>();
  // value() needs an object, which readSettingsFile guarantees. Without the field it yields null,
  // and readTokens then reports both sets as missing.
  nlohmann::json sets = json->value("attributionTokens", nlohmann::json());
  settings.firstSetTokens = readTokens(sets, "first", 15, errors);
  settings.secondSetTokens = readTokens(sets, "second", 30, errors);
  return settings;
}

AnalyticsSettings analyticsSettings() {
  std::vector<std::string> errors;
  // The file is read anew on each call, and settings with errors are still returned, so callers
  // must cope with missing tokens.
  AnalyticsSettings settings = readAnalyticsSettings(errors);
  reportSettingsErrors(errors);
  return settings;
}

}  // namespace analytics
