// The whole-file reader and the appender refuse what is not a small regular file, at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/media/file_access.h"

namespace {

namespace fs = std::filesystem;

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    // Random digits keep test runs that happen at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("noggle-files-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code remove_all reports failure instead of throwing, so a cleanup problem
    // cannot fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

// Each case puts something in place of a file; a reader must answer within a blink, never hang.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* why;  // start of the reason, empty when the file reads
};

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Several of these would trap a plain reader: opening a fifo blocks until a writer appears, and
// /dev/zero never ends. The sparse file claims 2 GiB while taking almost no disk space, so the
// refusal has to come from its size. Links are judged by what they lead to, which makes a dangling
// one "missing".
const Damage kDamage[] = {
    {"regular", [](const std::string& p) { writeText(p, "{\"ok\": true}"); }, ""},
    {"empty", [](const std::string& p) { writeText(p, ""); }, ""},
    {"missing", [](const std::string&) {}, "is missing"},
    {"folder", [](const std::string& p) { fs::create_directory(p); }, "is not a regular file"},
    {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
    {"device link", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
    {"huge sparse", [](const std::string& p) { writeText(p, ""); fs::resize_file(p, std::uintmax_t(2) << 30); },
     "is too big"},
    {"link to a folder", [](const std::string& p) { fs::create_symlink(fs::path(p).parent_path(), p); },
     "is not a regular file"},
    {"dangling link", [](const std::string& p) { fs::create_symlink(p + ".nowhere", p); }, "is missing"},
};

TEST_F(FileAccessTest, ReaderRefusesAllButSmallRegularFilesAtOnce) {
  for (const Damage& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    const std::string path = at(std::string("case-") + damage.name);
    damage.make(path);
    // The clock starts after the case is built, so only the reader is timed.
    const auto started = std::chrono::steady_clock::now();
    std::string why;
    const auto bytes = engine::readWholeFile(path, why);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // is_regular_file follows links as well, so fileExists must say no for folders, pipes, devices
    // and dangling links.
    EXPECT_EQ(engine::fileExists(path), std::string(damage.why) != "is missing" && fs::is_regular_file(path));
    if (std::string(damage.why).empty()) {
      ASSERT_TRUE(bytes.has_value()) << why;
      // An empty file is a success with zero bytes, which differs from no value at all.
      EXPECT_EQ(bytes->size(), fs::file_size(path));
    } else {
      EXPECT_FALSE(bytes.has_value());
      EXPECT_EQ(why.rfind(damage.why, 0), 0u) << why;
    }
  }
}

TEST_F(FileAccessTest, ReaderHonoursASmallerLimit) {
  // The limit is inclusive: 33 bytes are refused at 32 and accepted at 33.
  writeText(at("secret"), std::string(33, 'k'));
  std::string why;
  EXPECT_FALSE(engine::readWholeFile(at("secret"), why, 32).has_value());
  EXPECT_EQ(why.rfind("is too big", 0), 0u) << why;
  EXPECT_TRUE(engine::readWholeFile(at("secret"), why, 33).has_value());
}

TEST_F(FileAccessTest, AppenderAddsToRegularFilesAndRefusesPipesAndFolders) {
  std::string why;
  // The first call creates the file and the second must add to its end, not replace it.
  ASSERT_TRUE(engine::appendToFile(at("events"), "one\n", why)) << why;
  ASSERT_TRUE(engine::appendToFile(at("events"), "two\n", why)) << why;
  EXPECT_EQ(engine::readWholeFile(at("events")).value_or(""), "one\ntwo\n");

  // Nobody reads this pipe, so a plain blocking open for writing would wait forever.
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
  fs::create_directory(at("folder"));
  for (const char* name : {"fifo", "folder"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(engine::appendToFile(at(name), "line\n", why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
