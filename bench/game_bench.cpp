// Timings of the moments a player waits for: the first picture after launch, a level appearing, and one
// frame of play. Everything runs headless on the software renderer at 1080x1920, on one core.
//   noggle_bench --benchmark_min_time=0.2
// Budgets: start under 100 ms, a level load under 2 ms, a frame under 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/templates.h"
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
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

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
