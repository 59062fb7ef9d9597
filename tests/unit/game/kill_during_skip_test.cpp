// The game killed at random moments while a player skips level after level: the hints spent and the
// levels passed always agree afterwards. NOGGLE_KILL_TRIES sets how many kills (a few by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFirstLevel = 26;  // past the levels that offer the rating view
// Each skip costs 2 hints, so 18 need 36. The 3 starting hints and two gifts of 20 make 43, which
// leaves 7 after a full run.
constexpr int kSkips = 18;

void writeSkipScript(const fs::path& path) {
  std::ofstream script(path);
  script << "#! --test-build\nexpect view testBtns open\n";
  for (int i = 0; i < 2; ++i) script << "tap /GameCanvas/testBtns/TestAdd20HintBtn\n";
  script << "level " << kFirstLevel << "\n";
  for (int i = 0; i < kSkips; ++i) script << "tap /GameCanvas/TopBar/PassBtn\ntap @passView//HintPass\n";
}

// The parent gets the child's pid, or -1 when fork fails. In the child execl returns only on
// failure, and _exit then ends it without running exit handlers or flushing stdio buffers copied
// from the test process.
pid_t startGame(const fs::path& script, const fs::path& data) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, STDOUT_FILENO);
  ::dup2(quiet, STDERR_FILENO);
  ::execl(NOGGLE_BINARY, NOGGLE_BINARY, "--headless", "--no-audio", "--script", script.c_str(), "--data-dir",
          data.c_str(), "--fresh", static_cast<char*>(nullptr));
  ::_exit(127);
}

// Every hint the player was given is either still there or paid for a skipped level.
std::string disagreement(const fs::path& data) {
  core::openStores(data.string());
  const int hints = core::GameState::hint.GetValue();
  const int playing = core::plainStore().getInt("level_playing", 1);
  // A game killed before the jump to kFirstLevel still has a lower level stored, which counts as
  // no skips.
  const int skipped = playing >= kFirstLevel ? playing - kFirstLevel : 0;
  std::string why;
  // The remainder allows for a kill before, between or after the two gifts. With both gifts and 5
  // skips, 33 hints are left: 33 + 10 - 3 = 40, a multiple of 20. A skip that was paid for but not
  // recorded would give 38.
  if ((hints + 2 * skipped - 3) % 20 != 0 || hints < 0)
    why = std::to_string(hints) + " hints left after " + std::to_string(skipped) + " skips";
  for (int level = kFirstLevel; level < playing; ++level)
    if (core::plainStore().getInt("level_hint_pass_" + std::to_string(level), 0) != 1)
      why += " level " + std::to_string(level) + " passed but not marked as skipped";
  core::closeStores();
  return why;
}

TEST(KillDuringSkip, HintsSpentAndLevelsPassedAlwaysAgree) {
  const char* asked = std::getenv("NOGGLE_KILL_TRIES");
  const int tries = asked ? std::atoi(asked) : 3;
  std::random_device seed;
  const fs::path dir = fs::temp_directory_path() / ("noggle-kill-" + std::to_string(seed()));
  fs::create_directories(dir);
  writeSkipScript(dir / "skips.script");
  engine::log::setQuiet(true);
  std::mt19937 random(seed());
  std::uniform_int_distribution<int> delayMs(150, 600);
  int killedMidRun = 0, losses = 0;
  for (int i = 0; i < tries; ++i) {
    // A data directory for each try keeps one run's hints and levels out of the next run's sum.
    const fs::path data = dir / ("run" + std::to_string(i));
    const pid_t game = startGame(dir / "skips.script", data);
    ASSERT_GT(game, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    int status = 0;
    // With WNOHANG, 0 means the game is still running. Any other result means there is nothing
    // left to kill. The blocking wait after SIGKILL makes sure the process is gone before
    // disagreement() opens its stores.
    if (::waitpid(game, &status, WNOHANG) == 0) {
      ::kill(game, SIGKILL);
      ::waitpid(game, &status, 0);
      ++killedMidRun;
    }
    // Runs that ended by themselves are checked too, not just the killed ones.
    const std::string why = disagreement(data);
    if (!why.empty()) ++losses;
    EXPECT_EQ(why, "") << "try " << i;
    fs::remove_all(data);
  }
  engine::log::setQuiet(false);
  fs::remove_all(dir);
  std::printf("kills during the run: %d of %d tries, runs that lost progress: %d\n", killedMidRun, tries, losses);
}

}  // namespace
