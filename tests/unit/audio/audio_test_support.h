/*
 * Gives audio tests the path of a game sound and a base fixture that collects log lines in memory
 * for searching.
 */
#pragma once
// Shared by the audio tests: where the game's sounds live and the captured log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"

namespace audio_test {

inline std::string soundPath(const std::string& name) {
  return std::string(NOGGLE_TEST_DIR) + "/../data/sounds/" + name;
}

class LoggedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    engine::log::setSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  // The sink holds this fixture's pointer, so it must be removed before the fixture is destroyed.
  // A derived TearDown has to call this one.
  void TearDown() override {
    engine::log::setSink(nullptr);
    engine::log::setQuiet(false);
  }
  bool logMentions(const std::string& text) const {
    return std::any_of(logLines_.begin(), logLines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  std::vector<std::string> logLines_;
};

}  // namespace audio_test
