/*
 * Loads the game's content the way the game would and prints each problem found, then a summary;
 * the result is 1 if there was any error. Templates are built first, while the calls they make
 * into scenes are recorded. Only when all folders are done are those calls matched against the
 * kept scene roots, since levels and views are built before the scenes they call. Text records and
 * the settings files follow, all adding to the same error list.
 */
#include "app/content_check.h"

#include <cstdio>
#include <memory>
#include <set>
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

using Roots = std::vector<std::unique_ptr<engine::GameObject>>;

// Builds every template of a folder; the roots of the scene files are kept for the scene calls.
void checkTemplates(const std::string& folder, std::vector<std::string>& errors, int& count, Roots& sceneRoots) {
  auto& templates = engine::Templates::get();
  for (auto& name : engine::Resources::get().list(folder, ".json")) {
    std::string path = folder + "/" + name;
    ++count;
    if (folder == "Scenes" && name != "services") {
      // A scene file can hold several roots, and each is kept. The "services" file is built as a
      // single template further down, but its root is kept too.
      for (auto& root : templates.instantiateScene(path, errors)) sceneRoots.push_back(std::move(root));
    } else if (folder == "Pieces") {
      // Pieces are built with their checks skipped and then dropped; errors from building them
      // still count.
      templates.instantiate(path, errors, engine::Templates::Checks::Skip);
    } else if (auto root = templates.instantiate(path, errors); root && folder == "Scenes") {
      sceneRoots.push_back(std::move(root));
    }
  }
}

// A call into the running scenes fires only if some scene file has that object with that class.
void checkSceneCalls(const std::vector<engine::SceneCall>& calls, const Roots& sceneRoots, std::vector<std::string>& errors) {
  std::set<std::string> reported;
  for (auto& call : calls) {
    // "Menu/Panel" splits into the root "Menu" and the path "Panel" below it. Without a slash,
    // substr takes the whole path and the root itself is the target.
    size_t slash = call.path.find('/');
    std::string rootName = call.path.substr(0, slash);
    const engine::GameObject* target = nullptr;
    for (auto& root : sceneRoots)
      if (root->name() == rootName) target = slash == std::string::npos ? root.get() : root->find(call.path.substr(slash + 1));
    std::string problem = !target ? "no scene has an object '/" + call.path + "'"
                          : !target->componentByClass(call.className) ? "'/" + call.path + "' has no " + call.className
                                                                      : "";
    std::string line = call.origin + ": call " + call.className + "." + call.method + " cannot fire: " + problem;
    // Many templates can make the same call, so insert lets each distinct line through once.
    if (!problem.empty() && reported.insert(line).second) errors.push_back(line);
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
      // Two stars separate the three parts, so "a*b*c" is the least that passes. An unreadable
      // file fails here as well.
      if (!text || stars < 2) errors.push_back(path + ".txt: needs question*hint*pass text");
      // The length is measured after decoding, so an accented letter counts once, not once for
      // each of its bytes.
      if (text && engine::utf8::decode(*text).size() > engine::kMaxTextLength)
        errors.push_back(path + ".txt: longer than " + std::to_string(engine::kMaxTextLength) + " characters");
      // Each folder looks for its twin in the other, so a record missing from either language is
      // found.
      const char* other = std::string(folder) == "LevelData" ? "LevelDataSpanish" : "LevelData";
      if (!res.readText(std::string(other) + "/" + name)) errors.push_back(path + ".txt: has no " + other + " twin");
    }
}

}  // namespace

int checkContent() {
  std::vector<std::string> errors = engine::Resources::get().loadSprites();
  // Starts at 1 for the sprite load above; the three settings reads are added further down.
  int files = 1;
  std::vector<engine::SceneCall> sceneCalls;
  // The recorder holds a pointer to the local list, so it must be switched off again before this
  // function returns.
  engine::recordSceneCalls(&sceneCalls);
  Roots sceneRoots;
  for (const char* folder : {"LevelPrefab", "Views", "Scenes", "Pieces"}) checkTemplates(folder, errors, files, sceneRoots);
  engine::recordSceneCalls(nullptr);
  checkSceneCalls(sceneCalls, sceneRoots, errors);
  checkTextRecords(errors, files);
  // These three calls are made only for the errors they add; the settings they return are not
  // used.
  services::loadServiceSettings(errors);
  ads::readAdSettings(errors);
  analytics::readAnalyticsSettings(errors);
  files += 3;
  for (auto& e : errors) std::printf("error: %s\n", e.c_str());
  int levels = 0;
  // exists() adds 1 for each level that has a template. A missing level lowers the number in the
  // summary but is not an error.
  for (int n = 1; n <= 332; ++n) levels += engine::Templates::get().exists("LevelPrefab/" + std::to_string(n));
  std::printf("%d files checked, %d errors; %d of 332 levels built, the rest show the in-preparation level\n", files,
              static_cast<int>(errors.size()), levels);
  return errors.empty() ? 0 : 1;
}

}  // namespace app
