// `noggle --check` over an extra content folder written to hurt: it finishes, fails, and names every fault.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

void writeContentFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // check starts. Binary mode keeps the bytes as given.
  std::ofstream(path, std::ios::binary) << text;
}

// Sets code to the raw wait status from pclose, or -1 if the pipe could not be opened. It is not
// the plain exit code, so compare it only with zero.
std::string checkOutput(const fs::path& content, int& code) {
  const std::string command = std::string(NOGGLE_BINARY) + " --check --content " + content.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  // fgets takes at most 4095 characters at a time; longer lines arrive in pieces and the appending
  // joins them.
  std::array<char, 4096> buffer{};
  while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe)) out += buffer.data();
  code = pipe ? ::pclose(pipe) : -1;
  return out;
}

TEST(HostileContentCheck, RunawayTextsAndBrokenSettingsFailTheCheck) {
  std::random_device seed;
  const fs::path content = fs::temp_directory_path() / ("noggle-check-" + std::to_string(seed()));
  std::string runaway;
  // 8 characters times 1250 makes a text of 10,000 characters.
  for (int i = 0; i < 1250; ++i) runaway += "Tap it! ";
  writeContentFile(content / "LevelData" / "1.txt", runaway + "*hint*pass");
  writeContentFile(content / "settings" / "ads.json", R"({"video": "yes", "title": 3})");
  writeContentFile(content / "settings" / "analytics.json", R"({"attributionTokens": {}})");

  int code = 0;
  const std::string out = checkOutput(content, code);
  EXPECT_NE(code, 0) << out;
  for (const char* fault : {"LevelData/1.txt: longer than", "settings/ads.json: video", "settings/ads.json: title",
                            "settings/analytics.json: analyticsKey"})
    EXPECT_NE(out.find(fault), std::string::npos) << fault << "\n" << out;
  // With an error code remove_all does not throw, so a failed cleanup cannot fail the test.
  std::error_code ignored;
  fs::remove_all(content, ignored);
}

}  // namespace
