// noggle: the game in a window, or headless for scripts, screenshots and content checks.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/class_reference.h"
#include "app/contact_sheet.h"
#include "app/content_check.h"
#include "app/desktop_controls.h"
#include "app/filmstrip.h"
#include "app/game_setup.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "engine/app.h"
#include "engine/log.h"

namespace {
// A script may ask for options on its first line; they come before the command line's own.
std::vector<std::string> withScriptOptions(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  for (int i = 1; i + 1 < argc; ++i)
    if (args[static_cast<size_t>(i)] == "--script") {
      const std::string& script = args[static_cast<size_t>(i) + 1];
      auto extra = app::scriptOptions(script);
      // A content folder named in a script is relative to the script's own folder.
      for (size_t k = 0; k + 1 < extra.size(); ++k)
        if (extra[k] == "--content" && !extra[k + 1].empty() && extra[k + 1][0] != '/')
          extra[k + 1] = (std::filesystem::path(script).parent_path() / extra[k + 1]).string();
      args.insert(args.begin() + 1, extra.begin(), extra.end());
      break;
    }
  return args;
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::vector<std::string> args = withScriptOptions(argc, argv);
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  auto options = app::parseOptions(static_cast<int>(argp.size()), argp.data(), error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), app::usage());
    return 2;
  }
  if (options->mode == app::Mode::Help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  if (options->mode == app::Mode::Classes) return app::printClasses();
  bool headless = options->mode != app::Mode::Play;
  engine::AppConfig config;
  config.headless = headless;
  config.width = options->width;
  config.height = options->height;
  config.audio = !options->noAudio;
  if (headless) engine::log::setQuiet(options->mode == app::Mode::Script);
  if (options->mode == app::Mode::Script) engine::log::holdForSink();

  engine::App game;
  if (!game.init(config)) return 2;
  app::Options opts = *options;
  // Only play uses the player's own data folder: pictures, checks and scripts run on a scratch folder of their
  // own (unless given one), removed when they end, so several can run at once.
  std::filesystem::path scratch;
  if (opts.mode != app::Mode::Play && opts.dataDir.empty()) {
    scratch = std::filesystem::temp_directory_path() / ("noggle-" + std::to_string(std::random_device{}()));
    opts.dataDir = scratch.string();
    opts.fresh = true;
  }
  if (!app::setupGame(opts, headless, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  app::Options again = opts;
  again.fresh = false;
  auto setupAgain = [again, &error] { app::setupGame(again, true, error); };  // a script's `reboot`
  int code = 0;
  switch (opts.mode) {
    case app::Mode::Check: code = app::checkContent(); break;
    case app::Mode::Sheet: code = app::drawContactSheet(game, opts.sheetFirst, opts.sheetLast, opts.out); break;
    case app::Mode::Script:
      code = app::runScript(game, opts.script, opts.out, setupAgain);
      break;
    case app::Mode::Strip: code = app::drawFilmstrip(game, opts, setupAgain); break;
    case app::Mode::Shot:
      app::startForPictures(game);
      app::openLevel(opts.level);
      for (int i = 0, n = static_cast<int>(opts.after / engine::App::kFixedStep); i < n; ++i) game.step(engine::App::kFixedStep);
      game.step(engine::App::kFixedStep);
      game.render();
      code = game.saveScreenshot(opts.out) ? 0 : 1;
      break;
    case app::Mode::Play:
      app::startGame();
      app::introduceDesktopControls(game);
      game.runWindow();
      break;
    case app::Mode::Help:
    case app::Mode::Classes: break;  // answered before the game starts
  }
  app::shutdownGame();
  std::error_code ignored;
  if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
  return code;
}
