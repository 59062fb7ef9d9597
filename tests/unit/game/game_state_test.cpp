/*
 * Exercises typed values kept under string keys in the on-disk stores: their defaults, changes,
 * notifications and survival across a reopen. The fixture opens the stores on an empty directory
 * for each test, so the shared core::GameState values start with nothing saved. It closes the
 * stores before deleting that directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_state.h"
#include "core/stores.h"

namespace {

class StoredValueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("noggle-state-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name can repeat between runs, as gtest's seed is 0 unless tests are shuffled, so
    // leftovers of an interrupted run are cleared first.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    core::openStores(dir_.string());
  }
  void TearDown() override {
    core::closeStores();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(StoredValueTest, FreshInstallReadsTheDefaults) {
  EXPECT_EQ(core::GameState::hint.GetValue(), 3);
  EXPECT_EQ(core::GameState::lvPassCount.GetValue(), 0);
  EXPECT_EQ(core::GameState::innerAdCount.GetValue(), 0);
  EXPECT_EQ(core::levelPlaying(), 1);
  EXPECT_EQ(core::plainStore().getString("Multilingualism", ""), "");
}

TEST_F(StoredValueTest, ChangeOnAnEmptyKeyWritesDefaultPlusDeltaThenNotifiesOnce) {
  core::StoredValue<int> hint("hint", 3);
  int notified = 0;
  hint.onValueChanged = [&] {
    ++notified;
    EXPECT_EQ(hint.GetValue(), 2) << "notified after the write";
  };
  // Nothing is stored yet, so the change starts from the default: 3 - 1 = 2.
  hint.ChangeValue(-1);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(core::storedText("hint"), "2");
}

TEST_F(StoredValueTest, SetDoesNotNotifyAndTwoValuesOfOneKeyAgree) {
  // Neither object may hold on to a stale copy: b must see the 9 that a wrote, and a must see b's
  // 9 + 1 = 10.
  core::StoredValue<int> a("hint", 3), b("hint", 3);
  int notified = 0;
  a.onValueChanged = [&] { ++notified; };
  a.SetValue(9);
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(b.GetValue(), 9);
  b.ChangeValue(1);
  EXPECT_EQ(a.GetValue(), 10);
}

TEST_F(StoredValueTest, FloatAndDoubleValuesUseTheirOwnTypes) {
  core::StoredValue<float> f("speed", 0.5f);
  core::StoredValue<double> d("ratio", 0.25);
  f.ChangeValue(0.25f);
  d.ChangeValue(0.5);
  EXPECT_FLOAT_EQ(f.GetValue(), 0.75f);
  EXPECT_DOUBLE_EQ(d.GetValue(), 0.75);
}

TEST_F(StoredValueTest, ValuesOutliveAReopenOfTheStores) {
  core::GameState::hint.ChangeValue(5);
  core::plainStore().setInt(core::kLevelPlayingKey, 12);
  core::closeStores();
  core::openStores(dir_.string());
  // The default 3 plus 5, read through the same static object after the stores were closed and
  // opened again.
  EXPECT_EQ(core::GameState::hint.GetValue(), 8);
  EXPECT_EQ(core::levelPlaying(), 12);
}

}  // namespace
