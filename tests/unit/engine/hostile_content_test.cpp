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

// Feeds damaged or malicious content to the template, text and sprite loaders and checks that it
// is refused, with an error naming the fault where one is due. Tests write their files into a
// fresh temporary directory that set-up makes the only content folder, then load from it.
// Templates and Resources are shared by the whole process, so tear-down clears the cache, folders
// and sprites before deleting the directory. Template cases go through errorsOf, which requires
// that nothing was built and returns the joined errors for searching. A last test covers the
// length limit of text fields and needs no files.
class HostileContent : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::random_device seed;
    // Two random draws keep test processes that run side by side out of each other's folder;
    // create_directories would not complain about one that already exists.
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
    // The error_code overload reports failure through its argument, so a file that cannot be
    // deleted does not throw out of tear-down.
    fs::remove_all(dir_, ignored);
    WorldTest::TearDown();
  }
  std::string content() const { return (dir_ / "content").string(); }
  void write(const std::string& relative, const std::string& text) const {
    fs::path path = dir_ / "content" / relative;
    fs::create_directories(path.parent_path());
    // Replaces any earlier file at this path, and binary mode keeps the bytes as given. The
    // temporary stream closes at the end of the statement, so the text is on disk before a loader
    // opens it.
    std::ofstream(path, std::ios::binary) << text;
  }
  void folder(const std::string& relative) const { fs::create_directories(dir_ / "content" / relative); }
  std::string errorsOf(const std::string& templatePath) {
    std::vector<std::string> errors;
    auto built = engine::Templates::get().instantiate(templatePath, errors);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a string.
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
  // A folder in place of the catalogue counts as no catalogue and gives no error, whereas a folder
  // in place of a template does give one.
  folder("sprites.json");
  EXPECT_NE(errorsOf("LevelPrefab/7").find("LevelPrefab/7.json"), std::string::npos);
  EXPECT_FALSE(engine::Resources::get().readText("LevelData/7").has_value());
  EXPECT_TRUE(engine::Resources::get().loadSprites().empty()) << "a folder is no catalogue to load";

  // The folder has to go before a real catalogue can be written under the same name.
  fs::remove(dir_ / "content" / "sprites.json");
  folder("pictures/sun.svg");
  write("sprites.json", R"({"sprites": {"sun": {"svg": "pictures/sun.svg", "size": [10, 10]}}})");
  const auto errors = engine::Resources::get().loadSprites();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("sprite 'sun'"), std::string::npos) << errors[0];
}

TEST_F(HostileContent, APipeWhereATemplateBelongsDoesNotBlock) {
  fs::create_directories(dir_ / "content" / "LevelPrefab");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here. A loader
  // that simply opened it would show up as a hung test, not a failed one.
  ASSERT_EQ(::mkfifo((dir_ / "content" / "LevelPrefab" / "8.json").c_str(), 0600), 0);
  EXPECT_NE(errorsOf("LevelPrefab/8").find("LevelPrefab/8.json"), std::string::npos);
}

}  // namespace

namespace {

// Template files written to hurt; each must fail to build with a line naming what is wrong. Root.json is built.
struct HostileTemplate {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;  // content-relative path, text
  // A fragment that must occur in the joined errors, not the whole message.
  const char* errorHas;
};

// Builds Root.json plus Chain/0 to Chain/(length - 1), each link placing the next as its child and
// the last placing none. With length 3, Chain/0 places Chain/1, which places Chain/2. The chain
// has no loop, so only a depth limit can stop it, not a check for cycles.
std::vector<std::pair<std::string, std::string>> templateChain(int length) {
  std::vector<std::pair<std::string, std::string>> files{{"Root.json", R"({"name": "R", "template": "Chain/0"})"}};
  for (int i = 0; i < length; ++i)
    files.push_back({"Chain/" + std::to_string(i) + ".json",
                     i + 1 < length ? R"({"name": "Link", "children": [{"template": "Chain/)" + std::to_string(i + 1) + R"("}]})"
                                    : R"({"name": "End"})"});
  return files;
}

// kHostile copies this string and the next while it is initialised, so both must stay defined
// above it.
const std::string kButton = R"({"name": "B", "components": [{"type": "Button"}]})";
const std::string kClick = R"({"target": "B", "call": "Button.click"})";

// In the case with two paths, "" and "." both name the template's root, so one onClick list is set
// twice. The number cases each break a different limit: 1e39 fits a double but not a float (about
// 3.4e38), 17E3440 passes even a double (about 1.8e308), -1e300 becomes infinite once stored as a
// float, and 1e20 is far beyond a 32-bit int.
const HostileTemplate kHostile[] = {
    {"a name that is a number", {{"Root.json", R"({"name": 5})"}}, "'name': expected a string"},
    {"a call target that is a number",
     {{"Root.json", R"({"name": "R", "components": [{"type": "Button", "onClick": [{"target": 7, "call": "Button.click"}]}]})"}},
     "Button.onClick[0]: \"target\" must be an object path"},
    {"one list field set through two paths",
     {{"Hostile/button.json", kButton},
      {"Root.json", R"({"name": "Root", "children": [{"template": "Hostile/button", "set": {)"
                    R"("": {"Button": {"onClick": [)" + kClick + R"(]}}, )"
                    R"(".": {"Button": {"onClick": [)" + kClick + "," + kClick + "," + kClick + "," + kClick + R"(]}}}}]})"}},
     "set twice"},
    {"a chain of 100 templates, each placing the next", templateChain(100), "nested more than 64 deep"},
    {"a template path that climbs out",
     {{"Root.json", R"({"name": "R", "children": [{"template": "../../../../etc/passwd"}]})"}}, "outside the content folders"},
    {"a position too large for a float", {{"Root.json", R"({"name": "R", "pos": [1e39, 0]})"}}, "'pos'"},
    {"a number too large for any double", {{"Root.json", R"({"name": "R", "pos": [17E3440, 0]})"}}, "number overflow"},
    {"a scale that is infinite after reading", {{"Root.json", R"({"name": "R", "scale": -1e300})"}}, "'scale'"},
    {"a whole number past int's range",
     {{"Root.json", R"({"name": "R", "components": [{"type": "InputField", "characterLimit": 1e20}]})"}},
     "InputField.characterLimit"},
};

TEST_F(HostileContent, HostileTemplatesAreReportedAndBuildNothing) {
  for (const HostileTemplate& hostile : kHostile) {
    SCOPED_TRACE(hostile.name);
    // Each case starts from an empty folder so that templates of an earlier one cannot be picked
    // up. The cache must go too, because each case loads the same path, "Root".
    fs::remove_all(dir_ / "content");
    engine::Templates::get().clearCache();
    for (const auto& [path, text] : hostile.files) write(path, text);
    const std::string errors = errorsOf("Root");
    EXPECT_NE(errors.find(hostile.errorHas), std::string::npos) << errors;
    // Each error ends in a newline, so this counts lines. It keeps a nested fault, such as the
    // 100-link chain, from being reported once per level.
    EXPECT_LT(std::count(errors.begin(), errors.end(), '\n'), 5) << "one fault, a few lines at most:\n" << errors;
  }
}

TEST_F(HostileContent, ASpriteCatalogueWithANumberPastAnyDoubleIsAnError) {
  write("sprites.json", R"({"sprites": {"sun": {"shape": "circle", "size": [1e999, 10]}}})");
  const auto errors = engine::Resources::get().loadSprites();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("number overflow"), std::string::npos) << errors[0];
}

TEST_F(HostileContent, SpritePicturesOutsideTheirCatalogueAreRefused) {
  // The third path starts inside the catalogue's folder and only then climbs out, so looking at
  // how a path begins is not enough.
  for (const char* source : {"../../etc/passwd", "/etc/passwd", "pictures/../../outside.svg"}) {
    SCOPED_TRACE(source);
    write("sprites.json", std::string(R"({"sprites": {"sun": {"svg": ")") + source + R"(", "size": [10, 10]}}})");
    const auto errors = engine::Resources::get().loadSprites();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("outside the catalogue's folder"), std::string::npos) << errors[0];
    // A refused sprite must not stay registered without its picture.
    EXPECT_EQ(engine::Resources::get().sprites().find("sun"), nullptr);
  }
}

}  // namespace

namespace {

// A length limit counts characters, keeps every character within it, and cuts a huge paste in one pass.
TEST_F(HostileContent, AnAnswerFieldKeepsTheFirstCharactersUpToItsLimit) {
  // The limit is in characters, not UTF-8 bytes: "é" takes two bytes and the emoji four, so "a😀"
  // is 2 characters but 5 bytes.
  struct Typing {
    int limit;
    std::string typed, kept;
  } cases[] = {
      {3, "12é4", "12é"}, {3, "ééééé", "ééé"}, {2, "a😀b", "a😀"}, {4, "abc", "abc"}, {1, "ñ", "ñ"},
      {5, std::string(100000, '7'), "77777"},
  };
  for (const Typing& typing : cases) {
    SCOPED_TRACE(typing.typed.substr(0, 12));
    // The object never enters a scene, so typing has to work before any lifecycle hook has run.
    auto object = std::make_unique<GameObject>("Answer");
    auto* field = object->addComponent<engine::InputField>();
    field->characterLimit = typing.limit;
    field->typeText(typing.typed);
    EXPECT_EQ(field->text(), typing.kept);
  }
}

}  // namespace
