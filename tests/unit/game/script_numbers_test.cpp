// Steps whose numbers are out of range or absurd are refused or bounded, never undefined behaviour.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Pairs one script line with the reply it must draw, which also decides the expected exit code.
struct BadStep {
  const char* step;
  const char* answer;  // part of the runner's reply; empty when the step is bounded and the script goes on
};

// 2147483648 is one more than a 32-bit int can hold. -2147483648 is the lowest int, so even taking
// 1 from it would overflow. 11 is the first finger past the accepted range.
const BadStep kBadSteps[] = {
    {"press 540,900 2147483648", "fingers are numbered 1 to 10"},
    {"press 540,900 -2147483648", "fingers are numbered 1 to 10"},
    {"move 2147483647 540,900", "fingers are numbered 1 to 10"},
    {"move -2147483648 540,900", "fingers are numbered 1 to 10"},
    {"release 2147483648", "fingers are numbered 1 to 10"},
    {"release -2147483648", "fingers are numbered 1 to 10"},
    {"release 11", "fingers are numbered 1 to 10"},
    {"level 99999999999999999999", ""},
    {"wait nan", ""},
    {"tilt 1e999 -1e999 nan", ""},
};

TEST(ScriptNumbers, OutOfRangeNumbersAreRefusedOrBounded) {
  std::random_device seed;
  const fs::path dir = fs::temp_directory_path() / ("noggle-steps-" + std::to_string(seed()));
  fs::create_directories(dir);
  std::vector<FILE*> runs;
  // Start every run before reading any, so they work side by side. Each gets its own script and
  // data folder and cannot disturb another.
  for (size_t i = 0; i < std::size(kBadSteps); ++i) {
    const fs::path script = dir / (std::to_string(i) + ".script");
    std::ofstream(script) << kBadSteps[i].step << "\nexpect scene 2\n";
    // Stderr is folded into the pipe because popen hands back only standard output.
    const std::string command = std::string(NOGGLE_BINARY) + " --headless --no-audio --script " + script.string() +
                                " --data-dir " + (dir / std::to_string(i)).string() + " --fresh 2>&1";
    runs.push_back(::popen(command.c_str(), "r"));
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(kBadSteps[i].step);
    ASSERT_NE(runs[i], nullptr);
    std::string out;
    // Drain the pipe before pclose, which waits for the process to end; a process blocked on a
    // full pipe never would.
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), int(buffer.size()), runs[i])) out += buffer.data();
    const int code = ::pclose(runs[i]);
    // UndefinedBehaviorSanitizer prints this phrase, so a build with it also fails on silent
    // overflow.
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;
    if (*kBadSteps[i].answer) {
      EXPECT_NE(code, 0);
      EXPECT_NE(out.find(kBadSteps[i].answer), std::string::npos) << out;
    } else {
      EXPECT_EQ(code, 0) << out;
    }
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}

}  // namespace
