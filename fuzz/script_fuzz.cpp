// Fuzzes the test-script runner: each input is a script played on a fresh start of the headless game.
// A script may fail its expectations; it may not crash the game or the runner.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_setup.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "engine/app.h"
#include "engine/log.h"

namespace {
std::filesystem::path scratch() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("noggle-fuzz-scripts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// Made once and never destroyed: the game's own main destroys its App before the engine's singletons, and
// a static here would go after them.
engine::App& game() {
  static engine::App* app = new engine::App;
  return *app;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  engine::AppConfig config;
  config.headless = true;
  config.audio = false;
  return game().init(config) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path script = scratch() / "fuzzed.script";
  std::ofstream(script, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  app::Options options;
  options.mode = app::Mode::Script;
  options.dataDir = (scratch() / "data").string();
  options.fresh = true;
  std::string error;
  if (!app::setupGame(options, true, error)) return 0;
  app::ScriptHooks quiet;
  quiet.printEvents = false;
  app::Options again = options;
  again.fresh = false;
  app::runScript(game(), script.string(), "", [again, &error] { app::setupGame(again, true, error); }, quiet);
  app::shutdownGame();
  return 0;
}
