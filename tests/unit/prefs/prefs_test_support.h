/*
 * Gives each store test a fresh folder and collects the engine's log lines in memory, so tests can
 * check both the files left behind and what was reported. Byte-level helpers let tests damage
 * files and compare values exactly.
 */
#pragma once
// Shared by the preference store tests: a scratch folder per test and the captured log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/log.h"

namespace prefs_test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Compares representations, since == calls a NaN unequal to itself and -0.0 equal to 0.0.
template <typename T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T, typename Bits>
T fromBits(Bits bits) {
  static_assert(sizeof(T) == sizeof(Bits));
  T value;
  std::memcpy(&value, &bits, sizeof(T));
  return value;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    // Two random draws in the name keep test processes running at once out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("noggle-prefs-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(dir_);
    engine::log::setQuiet(true);
    engine::log::setSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    engine::log::setSink(nullptr);
    engine::log::setQuiet(false);
    std::error_code ignored;
    // The error_code overload keeps a failed clean-up from throwing out of the teardown.
    fs::remove_all(dir_, ignored);
  }

  bool logMentions(const std::string& text) const {
    return std::any_of(logLines_.begin(), logLines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // Files in the scratch folder whose names start with `prefix` (damaged copies kept aside).
  std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      // rfind with position 0 can match only at the very start of the name.
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
  }

  fs::path dir_;
  std::vector<std::string> logLines_;
};

}  // namespace prefs_test
