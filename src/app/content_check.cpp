#include "app/content_check.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ads/ad_settings.h"
#include "analytics/analytics_settings.h"
#include "engine/media/text_rasterizer.h"
#include "engine/media/utf8.h"
#include "engine/templates.h"
#include "ads/ad_settings.h"
#include "analytics/analytics_settings.h"
#include "services/service_settings.h"

namespace app {

namespace {

void checkTemplates(const std::string& folder, std::vector<std::string>& errors, int& count) {
  auto& templates = engine::Templates::get();
  for (auto& name : engine::Resources::get().list(folder, ".json")) {
    std::string path = folder + "/" + name;
    ++count;
    if (folder == "Scenes" && name != "services") templates.instantiateScene(path, errors);
    else if (folder == "Pieces") templates.instantiate(path, errors, engine::Templates::Checks::Skip);
    else templates.instantiate(path, errors);
  }
}

void checkTextRecords(std::vector<std::string>& errors, int& count) {
  auto& res = engine::Resources::get();
  for (const char* folder : {"LevelData", "LevelDataSpanish"})
    for (auto& name : res.list(folder, ".txt")) {
      ++count;
      std::string path = std::string(folder) + "/" + name;
      auto text = res.readText(path);
      size_t stars = 0;
      if (text)
        for (char c : *text) stars += c == '*';
      if (!text || stars < 2) errors.push_back(path + ".txt: needs question*hint*pass text");
      if (text && engine::utf8::decode(*text).size() > engine::kMaxTextLength)
        errors.push_back(path + ".txt: longer than " + std::to_string(engine::kMaxTextLength) + " characters");
      const char* other = std::string(folder) == "LevelData" ? "LevelDataSpanish" : "LevelData";
      if (!res.readText(std::string(other) + "/" + name)) errors.push_back(path + ".txt: has no " + other + " twin");
    }
}

}  // namespace

int checkContent() {
  std::vector<std::string> errors = engine::Resources::get().loadSprites();
  int files = 1;
  for (const char* folder : {"LevelPrefab", "Views", "Scenes", "Pieces"}) checkTemplates(folder, errors, files);
  checkTextRecords(errors, files);
  services::loadServiceSettings(errors);
  ads::readAdSettings(errors);
  analytics::readAnalyticsSettings(errors);
  files += 3;
  for (auto& e : errors) std::printf("error: %s\n", e.c_str());
  int levels = 0;
  for (int n = 1; n <= 332; ++n) levels += engine::Templates::get().exists("LevelPrefab/" + std::to_string(n));
  std::printf("%d files checked, %d errors; %d of 332 levels built, the rest show the in-preparation level\n", files,
              static_cast<int>(errors.size()), levels);
  return errors.empty() ? 0 : 1;
}

}  // namespace app
