// Behaviour both preference stores share, run against each of them.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include <unistd.h>

#include "engine/prefs/encrypted_prefs.h"
#include "engine/prefs/plain_prefs.h"
#include "prefs_test_support.h"

namespace {

using namespace prefs_test;

// Describes one store kind to the typed tests: its type, its main file name and how to open it in
// a folder. EncryptedStore offers the same three names, so the test bodies need not know which
// kind they run on.
struct PlainStore {
  using Store = engine::PlainPrefs;
  static constexpr const char* kFile = "prefs.db";
  static Store open(const fs::path& dir) { return Store((dir / kFile).string()); }
};

struct EncryptedStore {
  using Store = engine::EncryptedPrefs;
  static constexpr const char* kFile = "secure.db";
  // The key file sits beside the database, so wiping the folder removes both and the next open
  // starts afresh.
  static Store open(const fs::path& dir) { return Store((dir / kFile).string(), (dir / "secret.key").string()); }
};

// Tests reach these members through this->, because the base class depends on the template
// parameter and unqualified names are not looked up in it.
template <typename Kind>
class PrefsStore : public StoreTest {
 protected:
  typename Kind::Store open() const { return Kind::open(dir_); }
  typename Kind::Store openIn(const fs::path& dir) const { return Kind::open(dir); }
  fs::path file() const { return dir_ / Kind::kFile; }
};

using StoreKinds = ::testing::Types<PlainStore, EncryptedStore>;
TYPED_TEST_SUITE(PrefsStore, StoreKinds);

const std::vector<int> kInts = {0, 2, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
// Values that a detour through decimal text or a plain comparison could lose: the sign of zero,
// the smallest denormal, infinity and a NaN's payload bits.
const std::vector<float> kFloats = {
    1.5f,
    0.1f,
    -0.0f,
    std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::lowest(),
    std::numeric_limits<float>::infinity(),
    fromBits<float>(std::uint32_t{0x7fc12345}),  // a NaN with a payload
};

TYPED_TEST(PrefsStore, AbsentKeysReadAsTheirDefaults) {
  const auto store = this->open();
  EXPECT_EQ(store.getInt("level", 7), 7);
  EXPECT_EQ(store.getFloat("volume", 0.25f), 0.25f);
  // textOf takes no default, so absence shows as an empty optional.
  EXPECT_FALSE(store.textOf("level").has_value());
}

TYPED_TEST(PrefsStore, IntsAndFloatsComeBackExactlyBeforeAndAfterReopen) {
  {
    auto store = this->open();
    for (size_t i = 0; i < kInts.size(); ++i) store.setInt("int" + std::to_string(i), kInts[i]);
    for (size_t i = 0; i < kFloats.size(); ++i) store.setFloat("float" + std::to_string(i), kFloats[i]);
    // Read from the instance that wrote them; the checks after the block use a new instance, so
    // those values must come from the file.
    for (size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(store.getInt("int" + std::to_string(i), 5), kInts[i]);
  }
  const auto reopened = this->open();
  for (size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(reopened.getInt("int" + std::to_string(i), 5), kInts[i]);
  for (size_t i = 0; i < kFloats.size(); ++i) {
    // EXPECT_EQ would fail on the NaN even when it came back intact, and would accept 0.0 for
    // -0.0.
    EXPECT_TRUE(sameBits(reopened.getFloat("float" + std::to_string(i), 5.0f), kFloats[i])) << "float " << i;
  }
}

TYPED_TEST(PrefsStore, EveryWriteReachesTheFileAtOnce) {
  auto store = this->open();
  store.setInt("level", 3);
  store.setInt("level", 4);
  EXPECT_EQ(this->open().getInt("level", 0), 4);  // read back while the writer is still open
}

TYPED_TEST(PrefsStore, ValueOfAnotherTypeReadsAsDefault) {
  auto store = this->open();
  store.setInt("level", 3);
  store.setFloat("volume", 0.5f);
  // The key exists but holds an int, so the answer must be the default 9, not 3 converted to 3.0.
  EXPECT_EQ(store.getFloat("level", 9.0f), 9.0f);
  EXPECT_EQ(store.getInt("volume", 9), 9);
}

TYPED_TEST(PrefsStore, TwoInstancesOnOneFileSeeEachOthersWritesAfterReopen) {
  {
    auto first = this->open();
    // Both are open before either writes, so neither may overwrite the file with its own older
    // view: fromFirst and fromSecond must both survive, and the later write to shared, 20, wins.
    auto second = this->open();
    first.setInt("fromFirst", 1);
    second.setInt("fromSecond", 2);
    first.setInt("shared", 10);
    second.setInt("shared", 20);
  }
  const auto reopened = this->open();
  EXPECT_EQ(reopened.getInt("fromFirst", 0), 1);
  EXPECT_EQ(reopened.getInt("fromSecond", 0), 2);
  EXPECT_EQ(reopened.getInt("shared", 0), 20);
}

// One way of spoiling a closed store file, with a name that SCOPED_TRACE adds to failure messages.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

const std::vector<Damage> kDamages = {
    {"garbage", [](const fs::path& file) { writeBytes(file, std::string(3000, 'x') + "not a database"); }},
    {"truncated to half", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"cut short by one byte", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
    {"one byte too many", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) + 1); }},
    {"truncated inside the header", [](const fs::path& file) { fs::resize_file(file, 60); }},
    {"schema page overwritten",
     [](const fs::path& file) {
       std::string bytes = readBytes(file);
       // The first 100 bytes stay as they were, so the file still starts with a valid header and
       // the damage lies behind it. The file must hold at least 4096 bytes for this range to
       // exist.
       std::fill(bytes.begin() + 100, bytes.begin() + 4096, '\x5a');
       writeBytes(file, bytes);
     }},
};

TYPED_TEST(PrefsStore, DamagedFileIsKeptAsideAndTheStoreStartsFromDefaults) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // Every kind of damage starts in an empty folder with an empty log, so the single kept-aside
    // file and the log line found below belong to this round.
    fs::remove_all(this->dir_);
    fs::create_directories(this->dir_);
    this->logLines_.clear();
    {
      auto store = this->open();
      // All keys are written in the first and only start before the damage, so no earlier start
      // saw them and there is no copy holding key1 to go back to.
      for (int i = 0; i < 50; ++i) store.setInt("key" + std::to_string(i), i);
    }
    damage.apply(this->file());
    // Taken before the reopening, which moves the damaged file aside and puts a new one in its
    // place.
    const std::string damagedBytes = readBytes(this->file());

    {
      auto store = this->open();
      // key1 was stored as 1, so -1 shows that the store fell back to the default.
      EXPECT_EQ(store.getInt("key1", -1), -1);
      store.setInt("afterRecovery", 5);
    }
    EXPECT_TRUE(this->logMentions(this->file().string()));
    const auto aside = this->filesStartingWith(std::string(TypeParam::kFile) + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside.front()), damagedBytes);
    // Opening once more proves that the replacement file is itself sound and keeps new values.
    EXPECT_EQ(this->open().getInt("afterRecovery", 0), 5);
  }
}

TYPED_TEST(PrefsStore, DamagedFileGoesBackToTheCopyOfTheLastHealthyStart) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(this->dir_);
    fs::create_directories(this->dir_);
    this->logLines_.clear();
    // The temporary store closes at the end of each statement, so this makes five separate starts.
    for (int i = 0; i < 5; ++i) this->open().setInt("key" + std::to_string(i), i);  // each start keeps a copy
    // This start copies the file with key0 to key4 in it, and only then writes sinceLastStart. The
    // restored copy therefore has key4 but lacks the later key, which is what the checks below
    // expect.
    this->open().setInt("sinceLastStart", 1);
    damage.apply(this->file());

    const auto store = this->open();
    EXPECT_EQ(store.getInt("key4", -1), 4);
    EXPECT_EQ(store.getInt("sinceLastStart", -1), -1) << "written after the last healthy start";
    EXPECT_TRUE(this->logMentions("last healthy start"));
    EXPECT_EQ(this->filesStartingWith(std::string(TypeParam::kFile) + ".damaged-").size(), 1u);
  }
}

// Trouble that is not damage leaves the file exactly as it is, for the next start to use.
TYPED_TEST(PrefsStore, TroubleThatIsNotDamageKeepsTheFileAndRunsFromMemory) {
  // Pairs a way to get in the store's way with the way to undo it; the file's contents stay intact
  // throughout.
  struct Trouble {
    const char* name;
    std::function<void(const fs::path&)> make, mend;
  };
  std::vector<Trouble> troubles = {
      {"a folder named like the journal", [](const fs::path& f) { fs::create_directory(f.string() + "-journal"); },
       [](const fs::path& f) { fs::remove(f.string() + "-journal"); }},
  };
  if (::geteuid() != 0) {  // permissions do not stop the superuser
    troubles.push_back({"a file the user cannot read", [](const fs::path& f) { fs::permissions(f, fs::perms::none); },
                        [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write); }});
  }
  for (const Trouble& trouble : troubles) {
    SCOPED_TRACE(trouble.name);
    fs::remove_all(this->dir_);
    fs::create_directories(this->dir_);
    this->logLines_.clear();
    // Puts 12 on disk and closes the store before the trouble is made.
    this->open().setInt("level", 12);
    trouble.make(this->file());
    {
      auto store = this->open();
      store.setInt("level", 13);
      // The session still sees its own 13, although that value cannot reach the file.
      EXPECT_EQ(store.getInt("level", 0), 13);
    }
    EXPECT_TRUE(this->logMentions("in memory"));
    EXPECT_TRUE(this->filesStartingWith(std::string(TypeParam::kFile) + ".damaged-").empty());
    trouble.mend(this->file());
    // With the trouble gone, the 12 from before must be back: the 13 lived only in memory, and the
    // file was neither replaced nor moved aside.
    EXPECT_EQ(this->open().getInt("level", 0), 12);
  }
}

TYPED_TEST(PrefsStore, StoreInAFolderThatCannotBeWrittenKeepsValuesForTheSession) {
  // A regular file in the folder's place makes every path below it impossible to open, even for
  // the superuser, so this needs no permission check.
  writeBytes(this->dir_ / "blocker", "a file where the store's folder should be");
  const fs::path unwritable = this->dir_ / "blocker";
  {
    auto store = this->openIn(unwritable);
    store.setInt("level", 8);
    EXPECT_EQ(store.getInt("level", 0), 8);
  }
  EXPECT_TRUE(this->logMentions("in memory"));
  // A second instance starts with nothing, so the 8 is gone and the default 0 comes back.
  EXPECT_EQ(this->openIn(unwritable).getInt("level", 0), 0);
}

}  // namespace
