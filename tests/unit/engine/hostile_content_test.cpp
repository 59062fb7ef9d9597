// Content folders damaged or written to hurt: every case is a clear content error, never a crash or a hang.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/media/sprite_catalog.h"
#include "engine_test_support.h"

using namespace engine_test;

namespace {

namespace fs = std::filesystem;

class HostileContent : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::random_device seed;
    dir_ = fs::temp_directory_path() / ("noggle-content-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(dir_ / "content");
    engine::Resources::get().setContentDirs({content()});
    engine::Templates::get().clearCache();
  }
  void TearDown() override {
    engine::Templates::get().clearCache();
    engine::Resources::get().setContentDirs({});
    engine::Resources::get().sprites().clear();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    WorldTest::TearDown();
  }
  std::string content() const { return (dir_ / "content").string(); }
  void write(const std::string& relative, const std::string& text) const {
    fs::path path = dir_ / "content" / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void folder(const std::string& relative) const { fs::create_directories(dir_ / "content" / relative); }
  std::string errorsOf(const std::string& templatePath) {
    std::vector<std::string> errors;
    auto built = engine::Templates::get().instantiate(templatePath, errors);
    EXPECT_EQ(built, nullptr) << templatePath << " should not build";
    std::string all;
    for (auto& e : errors) all += e + "\n";
    return all;
  }
  fs::path dir_;
};

TEST_F(HostileContent, FoldersWhereFilesBelongAreReportedNotRead) {
  folder("LevelPrefab/7.json");
  folder("LevelData/7.txt");
  folder("sprites.json");
  EXPECT_NE(errorsOf("LevelPrefab/7").find("LevelPrefab/7.json"), std::string::npos);
  EXPECT_FALSE(engine::Resources::get().readText("LevelData/7").has_value());
  EXPECT_TRUE(engine::Resources::get().loadSprites().empty()) << "a folder is no catalogue to load";

  fs::remove(dir_ / "content" / "sprites.json");
  folder("pictures/sun.svg");
  write("sprites.json", R"({"sprites": {"sun": {"svg": "pictures/sun.svg", "size": [10, 10]}}})");
  const auto errors = engine::Resources::get().loadSprites();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("sprite 'sun'"), std::string::npos) << errors[0];
}

TEST_F(HostileContent, APipeWhereATemplateBelongsDoesNotBlock) {
  fs::create_directories(dir_ / "content" / "LevelPrefab");
  ASSERT_EQ(::mkfifo((dir_ / "content" / "LevelPrefab" / "8.json").c_str(), 0600), 0);
  EXPECT_NE(errorsOf("LevelPrefab/8").find("LevelPrefab/8.json"), std::string::npos);
}

}  // namespace
