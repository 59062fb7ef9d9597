#pragma once
// Shared set-up for the player-services tests: fresh stores in a temporary folder, a clean world, the local
// clock at a chosen moment, and the event stream collected.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/stores.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"

namespace services_test {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("noggle-services-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
            std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    core::openStores(dir_.string());
    engine::World::get().reset();
    engine::events::setSink([this](const nlohmann::json& e) { events_.push_back(e); });
  }
  void TearDown() override {
    engine::events::setSink(nullptr);
    engine::World::get().reset();
    core::closeStores();
    std::filesystem::remove_all(dir_);
  }

  static void setClock(const std::string& iso) {
    int64_t at = 0;
    ASSERT_TRUE(engine::platform::parseLocalTime(iso, at)) << iso;
    engine::platform::setClockStart(at);
  }
  // Puts an object tree into the running world and wakes it.
  static engine::GameObject* goLive(std::unique_ptr<engine::GameObject> obj) {
    auto* raw = engine::World::get().persistentScene().addRoot(std::move(obj));
    raw->setActive(false);
    raw->setActive(true);
    return raw;
  }
  static void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine::World::get().step(dt);
  }
  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    for (auto& e : events_)
      if (e.value("event", "") == "url") out.push_back(e.value("address", ""));
    return out;
  }

  std::filesystem::path dir_;
  std::vector<nlohmann::json> events_;
};

}  // namespace services_test
