/*
 * Loads a settings file through the content folders and returns it only if it parses to a JSON
 * object, so callers can look up fields without checking the type of the root.
 */
#include "analytics/settings_file.h"

#include "engine/log.h"
#include "engine/media/json_text.h"
#include "engine/templates.h"

namespace analytics {

std::string settingsFileName(const std::string& name) { return "settings/" + name + ".json"; }

std::optional<nlohmann::json> readSettingsFile(const std::string& name, std::vector<std::string>& errors) {
  std::string file = settingsFileName(name);
  auto text = engine::Resources::get().readFile(file);
  if (!text) {
    errors.push_back(file + ": not found");
    return std::nullopt;
  }
  auto json = engine::parseContentJson(*text, file, errors);
  // The parser was given the error list, so no second error is added here.
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    errors.push_back(file + ": expected a JSON object");
    return std::nullopt;
  }
  return json;
}

void reportSettingsErrors(const std::vector<std::string>& errors) {
  for (auto& e : errors) engine::log::errorOnce(e);
}

}  // namespace analytics
