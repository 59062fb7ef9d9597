/*
 * Loads the store, mail and application-identifier settings from a JSON file and keeps them for
 * the run. The first call of serviceSettings reads the file, checks each entry against the table
 * kEntries and logs the problems; later calls return the kept value. A bad entry costs only
 * itself, while an absent or unparsable file leaves the built-in values. A new setting needs a
 * member in the struct and a row in the table.
 */
#include "services/service_settings.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"
#include "engine/media/json_text.h"
#include "engine/templates.h"

namespace services {

namespace {

using Json = nlohmann::json;

bool hasAny(const std::string& s, const char* chars) { return s.find_first_of(chars) != std::string::npos; }

// Addresses go into links as written, so they take plain printable ASCII only: no spaces, quotes, angle
// brackets, backslashes, percent signs or control characters that could bend the link.
bool isPlainAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c <= ' ' || c >= 0x7F) return false;
  return !hasAny(s, "\"'<>\\%`{}|^");
}

bool isMailAddress(const std::string& s) {
  // Something must stand on both sides of a single '@': "a@b" passes, "@b" fails on at > 0, and
  // "a@" fails because at + 1 equals the size.
  size_t at = s.find('@');
  return at != std::string::npos && at > 0 && at + 1 < s.size() && s.find('@', at + 1) == std::string::npos &&
         isPlainAscii(s) && !hasAny(s, "?&#/:;,()[]");
}

bool isWebAddress(const std::string& s) {
  for (const char* scheme : {"https://", "http://"}) {
    std::string prefix = scheme;
    if (s.rfind(prefix, 0) == 0) return s.size() > prefix.size() && isPlainAscii(s) && !hasAny(s, "?&#");
  }
  return false;
}

bool isAppIdentifier(const std::string& s) {
  // Empty is valid and means the device's own identifier is used.
  if (s.empty()) return true;
  if (s.front() == '.' || s.back() == '.' || s.find("..") != std::string::npos) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_')) return false;
  return true;
}

// One row per setting: its JSON key, the member it fills, the check it must pass and the wording
// for the error message.
struct Entry {
  const char* key;
  std::string ServiceSettings::*value;
  bool (*valid)(const std::string&);
  const char* expected;
};

const Entry kEntries[] = {
    {"supportAddress", &ServiceSettings::supportAddress, isMailAddress, "a mail address such as name@example.com"},
    {"storeAddress", &ServiceSettings::storeAddress, isWebAddress, "an http:// or https:// address with no query"},
    {"appIdentifier", &ServiceSettings::appIdentifier, isAppIdentifier,
     "an application identifier such as com.example.game (letters, digits, '_' and '.')"},
};

std::optional<Json> readSettingsFile(std::vector<std::string>& errors) {
  auto text = engine::Resources::get().readFile(kServiceSettingsFile);
  if (!text) {
    errors.push_back(std::string(kServiceSettingsFile) + ": not found, using the built-in addresses");
    return std::nullopt;
  }
  auto j = engine::parseContentJson(*text, kServiceSettingsFile, errors);
  if (j && j->is_object()) return j;
  if (j) errors.push_back(std::string(kServiceSettingsFile) + ": expected a JSON object");
  // This extends the last message, so errors must not be empty here: the line above adds one for a
  // non-object, and a failed parse must have added its own.
  errors.back() += ", using the built-in addresses";
  return std::nullopt;
}

void readEntry(const Json& j, const Entry& e, ServiceSettings& out, std::vector<std::string>& errors) {
  if (!j.contains(e.key)) return;
  std::string where = std::string(kServiceSettingsFile) + ": " + e.key;
  // The slot still holds the default, so returning early keeps it and the message can quote it.
  std::string& slot = out.*e.value;
  const Json& v = j[e.key];
  if (!v.is_string() || !e.valid(v.get<std::string>())) {
    errors.push_back(where + ": expected " + e.expected + ", keeping '" + slot + "'");
    return;
  }
  slot = v.get<std::string>();
}

}  // namespace

// Unknown keys are reported but do not stop the load; "comment" is accepted silently. Trailing
// slashes are cut from the store address because the page path appended to it starts with one.
ServiceSettings loadServiceSettings(std::vector<std::string>& errors) {
  ServiceSettings settings;
  auto j = readSettingsFile(errors);
  if (!j) return settings;
  for (auto it = j->begin(); it != j->end(); ++it) {
    bool known = false;
    for (const Entry& e : kEntries) known = known || it.key() == e.key;
    if (!known && it.key() != "comment")
      errors.push_back(std::string(kServiceSettingsFile) + ": unknown setting '" + it.key() + "'");
  }
  for (const Entry& e : kEntries) readEntry(*j, e, settings, errors);
  while (settings.storeAddress.size() > 1 && settings.storeAddress.back() == '/') settings.storeAddress.pop_back();
  return settings;
}

namespace {
std::optional<ServiceSettings>& loaded() {
  static std::optional<ServiceSettings> settings;
  return settings;
}
}  // namespace

// The reference points into the kept value, so it must not be held across reloadServiceSettings,
// which destroys that value.
const ServiceSettings& serviceSettings() {
  if (!loaded()) {
    std::vector<std::string> errors;
    loaded() = loadServiceSettings(errors);
    for (auto& e : errors) engine::log::errorOnce(e);
  }
  return *loaded();
}

void reloadServiceSettings() { loaded().reset(); }

}  // namespace services
