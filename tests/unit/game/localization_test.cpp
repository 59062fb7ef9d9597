/*
 * Runs the language controller and the per-view text components against real stores and a live
 * world, then checks the shape of the Spanish table. The stored "Multilingualism" string carries
 * the chosen language: tests write it, and the controller applies it to the registered texts. The
 * fixture opens the stores before a controller starts and empties the world before closing them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/stores.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "localization/multilingualism_ctr.h"
#include "localization/multilingualism_sons.h"

namespace {

using localization::MultilingualismCtr;
using localization::MultilingualismSons;

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("noggle-lang-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
            std::to_string(std::random_device{}()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    core::openStores(dir_.string());
    engine::World::get().reset();
  }
  void TearDown() override {
    // The world goes first, so its components are destroyed while the stores are still open.
    engine::World::get().reset();
    core::closeStores();
    std::filesystem::remove_all(dir_);
    // The device record is shared by the whole process, so a test's language must not leak into
    // the next one.
    engine::platform::device().systemLanguage = "en";
  }
  // The world's persistent scene owns the controller; the returned pointer is good until the world
  // is reset.
  MultilingualismCtr* startController() {
    auto obj = std::make_unique<engine::GameObject>("Language");
    auto* ctr = obj->addComponent<MultilingualismCtr>();
    addLive(std::move(obj));
    return ctr;
  }
  engine::GameObject* addLive(std::unique_ptr<engine::GameObject> obj) {
    auto* raw = engine::World::get().persistentScene().addRoot(std::move(obj));
    // Switching off and on again puts the components through a showing once the object is in the
    // scene with its fields set.
    raw->setActive(false);
    raw->setActive(true);
    return raw;
  }
  std::filesystem::path dir_;
};

TEST_F(LanguageTest, FirstRunFollowsTheDeviceOnlyForANewPlayer) {
  struct Case {
    const char* device;
    int levelPlaying;
    const char* stored;
  } cases[] = {{"es", 1, "es"}, {"en", 1, "en"}, {"es", 7, "en"}};
  for (auto& c : cases) {
    // Each case needs empty stores and an empty world, because the language saved by the case
    // before would otherwise decide the result.
    SetUp();
    engine::platform::device().systemLanguage = c.device;
    // Stored before the controller starts, since that is when it picks the language. Level 7 marks
    // a returning player, who gets "en" even on a Spanish device.
    if (c.levelPlaying != 1) core::plainStore().setInt("level_playing", c.levelPlaying);
    startController();
    EXPECT_EQ(core::plainStore().getString("Multilingualism", ""), c.stored) << c.device << " " << c.levelPlaying;
    TearDown();
  }
}

TEST_F(LanguageTest, SwitchingToSpanishAndBackRestoresTheAuthoredTexts) {
  auto* ctr = startController();
  auto view = std::make_unique<engine::GameObject>("exitView");
  auto label = std::make_unique<engine::GameObject>("Label");
  auto* text = label->addComponent<engine::Text>();
  text->text = "Are you sure you want to leave?";
  auto* sons = view->addComponent<MultilingualismSons>();
  sons->wt = localization::whereTxt::exitView;
  // A plain pointer to a component owned by the label. Moving the unique_ptrs does not move the
  // component, so it stays valid.
  sons->Txts = {text};
  view->addChild(std::move(label));
  addLive(std::move(view));

  core::plainStore().setString("Multilingualism", "es");
  // The call takes no argument, so the new language has to be in the store before it.
  ctr->ChangeLanguage();
  EXPECT_EQ(text->text, "¿Seguro que quieres salir?");
  // By now the label holds Spanish, so the English must come from what was recorded earlier.
  core::plainStore().setString("Multilingualism", "en");
  ctr->ChangeLanguage();
  EXPECT_EQ(text->text, "Are you sure you want to leave?");
}

TEST_F(LanguageTest, AViewFirstShownInSpanishStillRecordsItsEnglishTexts) {
  core::plainStore().setString("Multilingualism", "es");
  auto* ctr = startController();
  auto view = std::make_unique<engine::GameObject>("hintView");
  auto* text = view->addComponent<engine::Text>();
  text->text = "HINT";
  auto* sons = view->addComponent<MultilingualismSons>();
  sons->wt = localization::whereTxt::hintView;
  sons->Txts = {text};
  addLive(std::move(view));
  // Showing the view is enough to translate it; ChangeLanguage is not called here.
  EXPECT_EQ(text->text, "PISTA");
  // The English has to be recorded before the Spanish overwrites it, or there would be nothing to
  // switch back to.
  EXPECT_EQ(ctr->strArrEnglish[static_cast<size_t>(localization::whereTxt::hintView)][0], "HINT");
}

TEST(SpanishTable, HasOneRowPerPlaceWithTheSettingsRowAsGiven) {
  auto table = localization::spanishTable();
  ASSERT_EQ(table.size(), static_cast<size_t>(localization::kWhereTxtCount));
  ASSERT_EQ(localization::whereTxtNames().size(), table.size());
  const auto& settings = table[0];
  ASSERT_EQ(settings.size(), 7u);
  // rfind with position 0 looks only at the start, so this checks that the last three texts begin
  // with two spaces.
  for (size_t i = 4; i < 7; ++i) EXPECT_EQ(settings[i].rfind("  ", 0), 0u) << settings[i];
  EXPECT_EQ(table[static_cast<size_t>(localization::whereTxt::lv76)].size(), 1u);
  // Each view and level shows text i of its row in its i-th text: a row that gains or loses one shifts them all.
  const std::vector<size_t> textsPerRow{7, 1, 3, 3, 2, 3, 3, 2, 3, 1, 1, 6, 2, 1, 2, 2, 3,
                                        1, 2, 2, 3, 1, 1, 1, 1, 1, 4, 1, 3, 1, 1, 4, 1, 1};
  // Stops here on a mismatch, so the loop below cannot index past the shorter list.
  ASSERT_EQ(textsPerRow.size(), table.size());
  for (size_t row = 0; row < table.size(); ++row)
    EXPECT_EQ(table[row].size(), textsPerRow[row]) << localization::whereTxtNames()[row];
}

}  // namespace
