#pragma once
// Shared set-up for the analytics and rewarded-video tests: fresh stores in a temporary folder (which is also
// where the services write their files), the game's own settings, a clean world and the event stream collected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "analytics/app_services.h"
#include "core/game_state.h"
#include "core/stores.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/world.h"

namespace analytics_test {

using Json = nlohmann::json;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("noggle-analytics-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
            std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    core::openStores(dir_.string());
    engine::Resources::get().setContentDirs({NOGGLE_DATA_DIR});
    engine::World::get().reset();
    engine::events::setSink([this](const Json& e) { events_.push_back(e); });
  }
  void TearDown() override {
    engine::events::setSink(nullptr);
    engine::World::get().reset();
    analytics::AppServices::get().shutdown();
    core::closeStores();
    std::filesystem::remove_all(dir_);
  }

  static engine::GameObject* goLive(std::unique_ptr<engine::GameObject> obj) {
    auto* raw = obj.get();
    engine::World::get().addRootToActiveScene(std::move(obj));
    return raw;
  }
  static void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) engine::World::get().step(1.0f / 60);
  }
  // The stream's events of one kind ("analytics", "attribution", ...).
  std::vector<Json> streamed(const std::string& kind) const {
    std::vector<Json> out;
    for (auto& e : events_)
      if (e.value("event", "") == kind) out.push_back(e);
    return out;
  }
  // The JSON lines of a service file in the data folder (none when it does not exist).
  std::vector<Json> lines(const std::string& file) const {
    std::vector<Json> out;
    std::ifstream in(dir_ / file);
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
  }
  std::filesystem::path dir_;
  std::vector<Json> events_;
};

}  // namespace analytics_test
