// noggle in the browser: the game on the page's canvas, its frames driven by the browser. With
// "--test-scripts" the page plays test scripts offscreen instead, one call of noggle_run_script each.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "engine/app.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"

namespace {

// The page keeps its saves in this folder, which the page mounts on the browser's storage.
constexpr const char* kSaveDir = "/save/Noggle";

engine::App& game() {
  static engine::App* app = new engine::App();  // lives as long as the page; never torn down
  return *app;
}

std::optional<app::Options> optionsFrom(std::vector<std::string> args, std::string& error) {
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  return app::parseOptions(static_cast<int>(argp.size()), argp.data(), error);
}

// The offscreen canvas test scripts play on, sized as the script asks.
bool startOffscreen(int width, int height) {
  static int startedWidth = 0, startedHeight = 0;
  if (width == startedWidth && height == startedHeight) return true;
  game().shutdown();
  engine::AppConfig config;
  config.headless = true;
  config.width = width;
  config.height = height;
  config.audio = false;
  startedWidth = width;
  startedHeight = height;
  return game().init(config);
}

int playOnCanvas() {
  engine::AppConfig config;
  config.width = EM_ASM_INT({ return window.innerWidth; });
  config.height = EM_ASM_INT({ return window.innerHeight; });
  if (!game().init(config)) return 2;
  app::Options options;
  options.dataDir = kSaveDir;
  std::string error;
  if (!app::setupGame(options, false, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  app::startGame();
  game().runWindow();  // hands the frames to the browser and does not come back
  return 0;
}

}  // namespace

extern "C" {

// Plays one test script from a fresh data folder, as `noggle --headless --script` does.
// Returns that command's exit code.
EMSCRIPTEN_KEEPALIVE int noggle_run_script(const char* path) {
  std::string script = path;
  std::vector<std::string> args{"noggle"};
  for (std::string& extra : app::scriptOptions(script)) args.push_back(extra);
  for (size_t k = 1; k + 1 < args.size(); ++k)  // a content folder is relative to the script's own folder
    if (args[k] == "--content" && !args[k + 1].empty() && args[k + 1][0] != '/')
      args[k + 1] = (std::filesystem::path(script).parent_path() / args[k + 1]).string();
  for (const char* a : {"--headless", "--script", path, "--data-dir", "/tmp/script-run", "--fresh"}) args.push_back(a);
  // Each script starts as a new program would: no finger left down, no switch left set by the last one.
  engine::Input::get().reset();
  unsetenv("NOGGLE_NO_VIDEO");
  std::string error;
  auto options = optionsFrom(args, error);
  if (!options || !startOffscreen(options->width, options->height) || !app::setupGame(*options, true, error)) {
    std::fprintf(stderr, "%s: %s\n", path, error.c_str());
    return 2;
  }
  app::Options again = *options;
  again.fresh = false;
  int code = app::runScript(game(), script, "", [again, &error] { app::setupGame(again, true, error); });
  app::shutdownGame();
  return code;
}

// Where a script's target (PATH or X,Y) is on the page, as "x,y" in CSS pixels of the canvas; empty when
// no such object is active. The browser tests touch the page there.
EMSCRIPTEN_KEEPALIVE const char* noggle_locate(const char* target) {
  static std::string answer;
  engine::Vec2 screen;
  std::string why;
  answer.clear();
  if (app::screenPoint(target, screen, why)) {
    engine::Vec2 at = game().screenToWindow(screen);
    answer = std::to_string(at.x) + "," + std::to_string(at.y);
  }
  return answer.c_str();
}

// The level the game scene shows, 0 while another scene is open.
EMSCRIPTEN_KEEPALIVE int noggle_level() {
  auto* scene = engine::World::get().activeScene();
  return scene && scene->index() == 2 ? core::GameState::chosenLevel : 0;
}

// Opens a level as a test script's `level N` step does.
EMSCRIPTEN_KEEPALIVE void noggle_open_level(int level) { app::openLevel(level); }

// The device's gravity from the page's motion events, in units of gravity, x right, y up the screen.
EMSCRIPTEN_KEEPALIVE void noggle_device_motion(float x, float y, float z) { game().setDeviceGravity({x, y, z}); }

}  // extern "C"

int main(int argc, char** argv) {
  bool testScripts = argc > 1 && std::string(argv[1]) == "--test-scripts";
  if (!testScripts) return playOnCanvas();
  engine::log::setQuiet(true);
  return startOffscreen(1080, 1920) ? 0 : 2;
}
