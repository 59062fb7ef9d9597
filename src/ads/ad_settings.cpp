/*
 * Turns the house video's settings file into an AdSettings value, field by field. A field that is
 * missing or refused keeps its default, and each refusal adds a message to the caller's list
 * instead of stopping the read. readAdSettings only collects the messages, while adSettings
 * reports them and then lets the environment override the file.
 */
#include "ads/ad_settings.h"

#include <SDL.h>

#include <cstring>

#include "analytics/settings_file.h"
#include "localization/multilingualism_ctr.h"

namespace ads {

namespace {

using Json = nlohmann::json;
const char* kName = "ads";

std::string where(const std::string& field) { return analytics::settingsFileName(kName) + ": " + field; }

// Fills both languages or leaves out untouched. The contains checks must come before the lookups,
// because indexing a const JSON object with a missing key is undefined behaviour.
bool readWords(const Json& j, const std::string& field, Words& out, std::vector<std::string>& errors) {
  if (!j.is_object() || !j.contains("en") || !j.contains("es") || !j["en"].is_string() || !j["es"].is_string()) {
    errors.push_back(where(field) + ": needs {\"en\": text, \"es\": text}");
    return false;
  }
  out = {j["en"].get<std::string>(), j["es"].get<std::string>()};
  return true;
}

void readTips(const Json& j, AdSettings& s, std::vector<std::string>& errors) {
  if (!j.is_array()) {
    errors.push_back(where("tips") + ": needs a list");
    return;
  }
  // A bad tip is reported by its place in the file and skipped: of three tips with a faulty
  // second, tips[1] is named and two remain.
  for (size_t i = 0; i < j.size(); ++i) {
    Words tip;
    if (readWords(j[i], "tips[" + std::to_string(i) + "]", tip, errors)) s.tips.push_back(tip);
  }
}

void readField(const std::string& key, const Json& value, AdSettings& s, std::vector<std::string>& errors) {
  auto wrong = [&](const char* wanted) { errors.push_back(where(key) + ": needs " + wanted); };
  if (key == "video") {
    if (value.is_boolean()) s.video = value.get<bool>();
    else wrong("true or false");
  } else if (key == "warmUpSeconds") {
    if (value.is_number() && value.get<float>() >= 0) s.warmUpSeconds = value.get<float>();
    else wrong("seconds, 0 or more");
  } else if (key == "videoSeconds") {
    // A length written as 6.0 is refused, because the parser stores it as a floating-point number.
    if (value.is_number_integer() && value.get<int>() > 0) s.videoSeconds = value.get<int>();
    else wrong("whole seconds, 1 or more");
  } else if (key == "title") {
    readWords(value, key, s.title, errors);
  } else if (key == "tips") {
    readTips(value, s, errors);
  } else {
    errors.push_back(where(key) + ": unknown field");
  }
}

}  // namespace

const std::string& Words::inCurrentLanguage() const { return localization::isSpanish() ? spanish : english; }

AdSettings readAdSettings(std::vector<std::string>& errors) {
  AdSettings settings;
  auto json = analytics::readSettingsFile(kName, errors);
  if (!json) return settings;
  for (auto it = json->begin(); it != json->end(); ++it) readField(it.key(), *it, settings, errors);
  return settings;
}

AdSettings adSettings() {
  std::vector<std::string> errors;
  AdSettings settings = readAdSettings(errors);
  analytics::reportSettingsErrors(errors);
  const char* noVideo = SDL_getenv("NOGGLE_NO_VIDEO");
  // Only the exact text 1 switches videos off; 0 or true leaves the file's choice standing.
  if (noVideo && std::strcmp(noVideo, "1") == 0) settings.video = false;
  return settings;
}

}  // namespace ads
