#include "app/game_setup.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/game_sence_ctr.h"
#include "core/game_state.h"
#include "core/stores.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/templates.h"
#include "engine/world.h"
#include "services/rate_dialog.h"

namespace app {

namespace {

bool holdsGameData(const std::string& dir) { return std::filesystem::exists(dir + "/sprites.json"); }

// The game's own data: NOGGLE_GAME_DATA when set, else found from where the program is: beside it (a folder
// copied whole), in the installed layout (bin/noggle with share/noggle), or, for a program still in its
// build folder, the source tree it was built from.
std::string gameDataDir() {
  if (const char* fromEnv = SDL_getenv("NOGGLE_GAME_DATA"); fromEnv && *fromEnv) return fromEnv;
  std::string base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  for (const char* relative : {"data", "../share/noggle"})
    if (!base.empty() && holdsGameData(base + relative)) return base + relative;
  std::error_code ec;
  if (!base.empty() && std::filesystem::equivalent(base, NOGGLE_BUILD_DIR, ec)) return NOGGLE_DATA_DIR;
  return base + "../share/noggle";  // where it should have been: the content check names it
}

std::string userDataDir() {
  char* pref = SDL_GetPrefPath("", "Noggle");
  if (!pref) return "./Noggle";
  std::string dir = pref;
  SDL_free(pref);
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string systemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string lang = "en";
  if (locales && locales[0].language) lang = locales[0].language;
  SDL_free(locales);
  return lang;
}

std::unique_ptr<engine::Scene> buildScene(int index) {
  auto scene = std::make_unique<engine::Scene>(index);
  std::vector<std::string> errors;
  auto roots = engine::Templates::get().instantiateScene("Scenes/" + std::to_string(index), errors);
  for (auto& e : errors) engine::log::errorOnce(e);
  for (auto& r : roots) scene->addRoot(std::move(r));
  return scene;
}

}  // namespace

bool setupGame(const Options& o, bool headless, std::string& error) {
  std::vector<std::string> content;
  if (!o.content.empty()) content.push_back(o.content);
  content.push_back(gameDataDir());
  engine::Resources::get().setContentDirs(content);

  std::string dataDir = o.dataDir.empty() ? userDataDir() : o.dataDir;
  std::error_code ec;
  if (o.fresh) std::filesystem::remove_all(dataDir, ec);
  std::filesystem::create_directories(dataDir, ec);
  if (!std::filesystem::is_directory(dataDir)) {
    error = "cannot make the data folder " + dataDir;
    return false;
  }
  core::openStores(dataDir);
  // The house video client reads this: a player (or a test) can switch videos off.
  if (o.noVideo) SDL_setenv("NOGGLE_NO_VIDEO", "1", 1);

  auto& device = engine::platform::device();
  device.systemLanguage = o.lang.empty() ? (headless ? "en" : systemLanguage()) : o.lang;
  device.networkCountry = o.country;
  device.testBuild = o.testBuild;
  if (!o.now.empty()) {
    int64_t start = 0;
    if (!engine::platform::parseLocalTime(o.now, start)) {
      error = "--now takes YYYY-MM-DDTHH:MM:SS";
      return false;
    }
    engine::platform::setClockStart(start);
  } else if (headless) {
    engine::platform::setClockStart(engine::platform::localEpochSeconds());
  }
  // A scripted run starts from the same numbers every time (and every run in the browser page, which plays many
  // scripts in one program, starts afresh); a player gets a new deal each time the game starts.
  constexpr uint32_t kScriptSeed = 12345;
  engine::platform::seedRandom(o.seed ? *o.seed : headless ? kScriptSeed : std::random_device{}());

  for (auto& e : engine::Resources::get().loadSprites()) engine::log::error(e);
  engine::World::get().setSceneBuilder(buildScene);
  engine::World::get().onSceneLoaded = [](int index) { engine::events::emit({{"event", "scene"}, {"index", index}}); };
  return true;
}

void startGame() {
  services::payRatingRewardStillDue();
  std::vector<std::string> errors;
  auto services = engine::Templates::get().instantiate("Scenes/services", errors);
  for (auto& e : errors) engine::log::error(e);
  if (services) {
    auto& persistent = engine::World::get().persistentScene();
    engine::GameObject* raw = persistent.addRoot(std::move(services));
    raw->setActive(false);
    raw->setActive(true);  // wakes the services now that they are in a live scene
  }
  engine::World::get().loadScene(0);
}

void openLevel(int level) {
  level = std::clamp(level, 1, core::GameState::maxLevel);
  core::GameState::chosenLevel = level;
  if (level > core::levelPlaying()) core::plainStore().setInt(core::kLevelPlayingKey, level);
  auto* scene = engine::World::get().activeScene();
  if (scene && scene->index() == 2 && core::GameSenceCtr::instance) core::GameSenceCtr::instance->LoadLevel(level);
  else engine::World::get().loadScene(2);
}

void shutdownGame() {
  engine::World::get().reset();
  core::closeStores();
}

}  // namespace app
