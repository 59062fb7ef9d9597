// The game started on data folders damaged in many ways: it always starts, plays and quits cleanly,
// and says what it found, in every mode (here the scripted one, whose log goes to its event stream).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Starts the real game as a child process on data folders that have been damaged on purpose. Each
// kind of damage gets a folder of its own: a first run fills it, the damage is applied, and a
// second run must end with code 0 and log the expected words. The games run side by side to save
// time, with their output going to files that are read once they have ended. A time limit turns a
// hanging game into a failure.
struct FolderDamage {
  const char* name;
  std::function<void(const fs::path& data)> apply;
  const char* logSays;  // part of a log line the run must show
};

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
// The file has to go first, as create_directory does not replace it.
void replaceWithFolder(const fs::path& path) {
  fs::remove(path);
  fs::create_directory(path);
}
void replaceWithPipe(const fs::path& path) {
  fs::remove(path);
  // ASSERT_EQ can be used because the function returns nothing; on failure it leaves this helper
  // only, not the test that called it.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

// The pipes and the link to /dev/zero are there to catch hangs: opening a pipe to read waits for a
// writer that never comes, and /dev/zero has no end. The key file of 2 GB is sparse, so it takes
// up almost no disk space.
const FolderDamage kDamages[] = {
    {"state.key is a folder", [](const fs::path& d) { replaceWithFolder(d / "state.key"); }, "state.key is not a regular file"},
    {"state.key is a pipe", [](const fs::path& d) { replaceWithPipe(d / "state.key"); }, "state.key is not a regular file"},
    {"state.key links to /dev/zero",
     [](const fs::path& d) { fs::remove(d / "state.key"); fs::create_symlink("/dev/zero", d / "state.key"); },
     "state.key is not a regular file"},
    {"state.key is a 2 GB sparse file", [](const fs::path& d) { fs::resize_file(d / "state.key", std::uintmax_t(2) << 30); },
     "state.key is too big"},
    {"state.key of another install", [](const fs::path& d) { writeText(d / "state.key", std::string(32, 'k')); },
     "none of its"},
    {"the events file is a pipe", [](const fs::path& d) { replaceWithPipe(d / "analytics_events.jsonl"); },
     "analytics: cannot write"},
    {"prefs.db cut short by one byte", [](const fs::path& d) { fs::resize_file(d / "prefs.db", fs::file_size(d / "prefs.db") - 1); },
     "last healthy start"},
    {"state.db-journal is a folder", [](const fs::path& d) { fs::create_directory(d / "state.db-journal"); },
     "in memory for this session"},
};

// The parent returns at once with the child's id. The child sends both outputs to one file and
// becomes the game; if that fails it leaves through _exit with 127, without running the test
// program's own exit handlers, and the test sees a code other than 0.
pid_t runGame(const fs::path& script, const fs::path& data, const fs::path& out) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int events = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(events, STDOUT_FILENO);
  ::dup2(events, STDERR_FILENO);
  ::execl(NOGGLE_BINARY, NOGGLE_BINARY, "--headless", "--no-audio", "--script", script.c_str(), "--data-dir",
          data.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

// Waits for the game, killing it when it does not end in time; its exit code, or -1 when it hung.
int finish(pid_t game, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // With WNOHANG the call returns 0 as long as the child runs, so the loop can watch the clock
  // between calls. After a kill, the second, blocking wait collects the child so that no zombie is
  // left.
  while (::waitpid(game, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(game, SIGKILL);
      ::waitpid(game, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A crash gets a code of its own, as a shell would show it: signal 11 becomes 128 + 11 = 139,
  // distinct from the -1 for a hang.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DamagedDataFolder, TheGameStartsSaysWhatItFoundAndKeepsPlaying) {
  std::random_device seed;
  const fs::path dir = fs::temp_directory_path() / ("noggle-folders-" + std::to_string(seed()));
  fs::create_directories(dir);
  writeText(dir / "play.script", "level 1\ntap /GameCanvas/TopBar/PassBtn\nexpect view passView open\n");
  writeText(dir / "first.script", "level 1\ntap /GameCanvas/TopBar/PassBtn\ntap @passView//HintPass\n");

  std::vector<pid_t> games;
  // The first runs create the files that the damages need: resize_file and file_size throw when
  // state.key or prefs.db is missing.
  for (size_t i = 0; i < std::size(kDamages); ++i)
    games.push_back(runGame(dir / "first.script", dir / std::to_string(i), dir / (std::to_string(i) + ".first")));
  for (size_t i = 0; i < games.size(); ++i) {
    // A folder may only be damaged once its first game has ended well, hence the assert. Its
    // second game starts right away, while the loop still waits for other first runs, and takes
    // over the slot in the list.
    ASSERT_EQ(finish(games[i], std::chrono::seconds(10)), 0);
    kDamages[i].apply(dir / std::to_string(i));
    games[i] = runGame(dir / "play.script", dir / std::to_string(i), dir / (std::to_string(i) + ".events"));
  }
  for (size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE(kDamages[i].name);
    // The limit counts from this call, not from the start of the game. The events file is read
    // afterwards, when nothing more can be added to it.
    const int code = finish(games[i], std::chrono::seconds(10));
    std::ifstream in(dir / (std::to_string(i) + ".events"));
    const std::string events((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(code, 0) << (code < 0 ? "hung" : "failed") << "\n" << events;
    EXPECT_NE(events.find(kDamages[i].logSays), std::string::npos) << events;
  }
  std::error_code ignored;
  // The variant with an error code does not throw, so trouble with clearing up cannot fail the
  // test.
  fs::remove_all(dir, ignored);
}

}  // namespace
