// Timings of the moments a player waits for: the first picture after launch, a level appearing, and one
// frame of play. Everything runs headless on the software renderer at 1080x1920, on one core.
//   noggle_bench --benchmark_min_time=0.2
// Budgets: start under 100 ms; over every level, a level load under 2 ms and a frame under 4 ms at the 99th
// percentile. The sweeps report p50, p99 and the slowest level as counters (times in ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/game_sence_ctr.h"
#include "core/game_state.h"
#include "core/stores.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/tween.h"
#include "engine/world.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

constexpr int kGameScene = 2;
constexpr int kWarmUpFrames = 30;

engine::AppConfig headlessConfig() {
  engine::AppConfig config;
  config.headless = true;
  config.width = 1080;
  config.height = 1920;
  config.audio = false;
  return config;
}

app::Options freshPlayer() {
  app::Options options;
  options.dataDir = (std::filesystem::temp_directory_path() / "noggle-bench").string();
  options.fresh = true;
  options.noAudio = true;
  return options;
}

// A window-less game started as the noggle program starts it, up to its boot scene; closed on destruction.
class HeadlessGame {
 public:
  bool launch(std::string& error) {
    if (!app.init(headlessConfig())) {
      error = "the headless backend did not start";
      return false;
    }
    launched_ = app::setupGame(freshPlayer(), true, error);
    if (launched_) app::startGame();
    return launched_;
  }
  ~HeadlessGame() {
    if (launched_) app::shutdownGame();
  }
  engine::App app;

 private:
  bool launched_ = false;
};

// A level with content errors would be replaced by the in-preparation level, which is not what is measured.
bool levelBuilds(const std::string& path, std::string& error) {
  std::vector<std::string> errors;
  if (engine::Templates::get().instantiate(path, errors)) return true;
  error = errors.empty() ? path + " built nothing" : errors.front();
  return false;
}

// Each launch starts SDL, the fonts and the stores anew and parses every file again, as a fresh process would.
// Closing the game afterwards is not timed.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    engine::Templates::get().clearCache();
    auto game = std::make_unique<HeadlessGame>();
    std::string error;
    if (!game->launch(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    game->app.step(engine::App::kFixedStep);
    game->app.render();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A level's template turned into objects and thrown away again, with the parsed files already cached.
void BM_LevelLoad(benchmark::State& state) {
  HeadlessGame game;
  std::string error;
  if (!game.launch(error) || !levelBuilds("LevelPrefab/1", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::string> errors;
  for (auto _ : state) {
    auto level = engine::Templates::get().instantiate("LevelPrefab/1", errors);
    benchmark::DoNotOptimize(level.get());
    level.reset();
  }
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMicrosecond);

// One frame of play on level 1: game update and the offscreen picture, once textures are cached.
// The counters split the frame into its update and its picture.
void BM_GameFrame(benchmark::State& state) {
  HeadlessGame game;
  std::string error;
  if (!game.launch(error) || !levelBuilds("LevelPrefab/1", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::App& app = game.app;
  app.step(engine::App::kFixedStep);
  app::openLevel(1);
  for (int i = 0; i < kWarmUpFrames; ++i) {
    app.step(engine::App::kFixedStep);
    app.render();
  }
  engine::Scene* scene = engine::World::get().activeScene();
  if (!scene || scene->index() != kGameScene) {
    state.SkipWithError("the game scene did not open");
    return;
  }
  double updateSeconds = 0, renderSeconds = 0;
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  for (auto _ : state) {
    Uint64 start = SDL_GetPerformanceCounter();
    app.step(engine::App::kFixedStep);
    Uint64 stepped = SDL_GetPerformanceCounter();
    app.render();
    Uint64 drawn = SDL_GetPerformanceCounter();
    updateSeconds += static_cast<double>(stepped - start) / ticksPerSecond;
    renderSeconds += static_cast<double>(drawn - stepped) / ticksPerSecond;
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["update_ms"] = updateSeconds * 1000 / frames;
  state.counters["render_ms"] = renderSeconds * 1000 / frames;
  state.counters["textures"] = static_cast<double>(app.renderer()->cachedTextures());
  state.counters["texture_mb"] = static_cast<double>(app.renderer()->cachedTextureBytes()) / (1 << 20);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

// --- over every level ---

constexpr int kLoadsPerLevel = 10;
constexpr int kFramesPerLevel = 30;

double secondsSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Samples of one kind over all levels, with the level each came from.
struct Sweep {
  std::vector<double> seconds;
  std::vector<int> levels;
  void add(int level, double s) {
    seconds.push_back(s);
    levels.push_back(level);
  }
  double percentile(double p) const {
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    size_t at = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
    return sorted[at];
  }
  // The level whose own median is the highest.
  std::pair<int, double> slowestLevel() const {
    std::pair<int, double> slowest{0, 0};
    std::vector<std::pair<int, std::vector<double>>> byLevel;
    for (size_t i = 0; i < seconds.size(); ++i) {
      if (byLevel.empty() || byLevel.back().first != levels[i]) byLevel.push_back({levels[i], {}});
      byLevel.back().second.push_back(seconds[i]);
    }
    for (auto& [level, samples] : byLevel) {
      std::nth_element(samples.begin(), samples.begin() + static_cast<long>(samples.size() / 2), samples.end());
      double median = samples[samples.size() / 2];
      if (median > slowest.second) slowest = {level, median};
    }
    return slowest;
  }
  void report(benchmark::State& state, const std::string& name) const {
    if (seconds.empty()) return;
    auto [level, median] = slowestLevel();
    state.counters[name + "_p50"] = percentile(0.5) * 1000;
    state.counters[name + "_p99"] = percentile(0.99) * 1000;
    state.counters[name + "_slowest"] = median * 1000;
    state.counters[name + "_slowest_level"] = level;
  }
};

// A player who has rated the game: the rating view, which levels 5 and up may open, would otherwise stay
// open over every later level of the sweep.
void skipRatingView() { core::encryptedStore().setBool("rate", true); }

std::vector<int> levelsThatExist() {
  std::vector<int> levels;
  for (int n = 1; n <= core::GameState::maxLevel; ++n)
    if (engine::Resources::get().findFile("LevelPrefab/" + std::to_string(n) + ".json")) levels.push_back(n);
  return levels;
}

// The game scene with level `level` loaded and settled: its opening motion over, its textures made.
bool openSettled(engine::App& app, int level) {
  app::openLevel(level);
  for (int i = 0; i < 60; ++i) {
    app.step(engine::App::kFixedStep);
    app.render();
  }
  return core::GameSenceCtr::instance && core::GameSenceCtr::instance->gamePrefab;
}

// A frame drawn whether or not the picture changed, as the headless runner draws.
double timedFrame(engine::App& app) {
  Uint64 start = SDL_GetPerformanceCounter();
  app.step(engine::App::kFixedStep);
  app.render();
  return secondsSince(start);
}

// A frame as the window runs it: the picture laid out and drawn only when it changed.
double timedWindowFrame(engine::App& app) {
  Uint64 start = SDL_GetPerformanceCounter();
  app.step(engine::App::kFixedStep);
  if (app.renderer()->prepareFrame()) app.renderer()->drawPrepared();
  return secondsSince(start);
}

// Runs `measure` on every level that exists, each opened and settled in one headless game; reports the count.
void sweepLevels(benchmark::State& state, const std::function<void(engine::App&, int level)>& measure) {
  HeadlessGame game;
  std::string error;
  if (!game.launch(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  skipRatingView();
  auto levels = levelsThatExist();
  for (auto _ : state)
    for (int level : levels)
      if (openSettled(game.app, level)) measure(game.app, level);
  state.counters["levels"] = static_cast<double>(levels.size());
}

// Each level's template turned into live objects (the scene controller's LoadLevel: the old level out, the
// texts read, the template instantiated and woken), once parsed.
void BM_LevelLoadEveryLevel(benchmark::State& state) {
  Sweep loads;
  sweepLevels(state, [&](engine::App& app, int level) {
    for (int i = 0; i < kLoadsPerLevel; ++i) {
      Uint64 start = SDL_GetPerformanceCounter();
      core::GameSenceCtr::instance->LoadLevel(level);
      loads.add(level, secondsSince(start));
      app.step(engine::App::kFixedStep);
    }
  });
  loads.report(state, "load_ms");
}
BENCHMARK(BM_LevelLoadEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// One frame of update plus picture on every level: while it stands still as the window runs it (nothing new
// to draw), the same still level drawn anyway, and while the whole level slides to and fro (every picture
// moving, so every frame is drawn anew).
void BM_FrameEveryLevel(benchmark::State& state) {
  Sweep still, redrawn, moving;
  sweepLevels(state, [&](engine::App& app, int level) {
    for (int i = 0; i < kFramesPerLevel; ++i) still.add(level, timedWindowFrame(app));
    for (int i = 0; i < kFramesPerLevel; ++i) redrawn.add(level, timedFrame(app));
    engine::tween::moveLocalX(core::GameSenceCtr::instance->gamePrefab.get(), 120, 0.4f).loops(-1, true);
    for (int i = 0; i < kFramesPerLevel; ++i) moving.add(level, timedFrame(app));
  });
  still.report(state, "still_ms");
  redrawn.report(state, "redraw_ms");
  moving.report(state, "moving_ms");
}
BENCHMARK(BM_FrameEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps the whole run on the core it started on, so timings do not hop between cores.
void pinToOneCore() {
#if defined(__linux__)
  int cpu = sched_getcpu();
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu < 0 ? 0 : cpu, &one);
  sched_setaffinity(0, sizeof one, &one);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  pinToOneCore();
  engine::log::setQuiet(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
