#pragma once
// The build's configuration values live in data/settings/*.json (keys, tokens, switches), searched through the
// content folders like every other resource.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace analytics {

// Reads "settings/<name>.json"; a missing or unreadable file adds one error naming it.
std::optional<nlohmann::json> readSettingsFile(const std::string& name, std::vector<std::string>& errors);
// The file name that errors about a settings file start with.
std::string settingsFileName(const std::string& name);
// Reports each error once in the diagnostic log.
void reportSettingsErrors(const std::vector<std::string>& errors);

}  // namespace analytics
