// Changes grouped across two store files reach the disk together or not at all.
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/encrypted_prefs.h"
#include "engine/prefs/plain_prefs.h"
#include "prefs_test_support.h"

namespace {

using namespace prefs_test;

// Works on one encrypted and one plain store in the same folder. Once attached, the plain file's
// writes join the group opened on the encrypted one.
class GroupedChange : public StoreTest {
 protected:
  // Member order matters: plain is declared last and so destroyed first, while the store it is
  // attached to is still open.
  struct Stores {
    engine::EncryptedPrefs secure;
    engine::PlainPrefs plain;
    explicit Stores(const fs::path& dir)
        : secure((dir / "state.db").string(), (dir / "state.key").string()), plain((dir / "prefs.db").string()) {
      EXPECT_TRUE(secure.file().attach(plain.file()));
    }
  };

  // A skip's worth of writes: two hints spent, one level passed.
  static void skip(Stores& stores) {
    // Only the encrypted file is asked to begin and commit; the attachment is what brings the
    // plain store's write into the same group.
    stores.secure.file().begin();
    stores.secure.setInt("hint", stores.secure.getInt("hint", 0) - 2);
    stores.plain.setInt("level", stores.plain.getInt("level", 1) + 1);
    stores.secure.file().commit();
  }

  // Runs `work` in a child process that dies without closing anything, as a killed game does.
  void inDyingChild(const std::function<void()>& work) const {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      work();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
  }
};

TEST_F(GroupedChange, CommittedChangeSpansBothFilesAndAnUnfinishedOneLeavesNeither) {
  {
    Stores stores(dir_);
    stores.secure.setInt("hint", 10);
    skip(stores);
  }
  // The parent's stores went out of scope above, so the child opens its own instead of inheriting
  // open ones across the fork.
  inDyingChild([this] {
    Stores stores(dir_);
    stores.secure.file().begin();
    stores.secure.setInt("hint", 6);
    stores.plain.setInt("level", 3);  // dies before the commit
  });
  Stores stores(dir_);
  // The skip turned 10 hints into 8 and the default level 1 into 2; the child's 6 and 3 must not
  // show.
  EXPECT_EQ(stores.secure.getInt("hint", 0), 8);
  EXPECT_EQ(stores.plain.getInt("level", 0), 2);
  EXPECT_TRUE(logLines_.empty());
}

TEST_F(GroupedChange, GroupsNestAndTheOutermostCommitWrites) {
  Stores stores(dir_);
  stores.secure.file().begin();
  stores.plain.file().begin();
  stores.plain.setInt("level", 4);
  stores.plain.file().commit();
  // A separate instance reads what the file holds, so 0 shows that the inner commit wrote nothing
  // by itself.
  EXPECT_EQ(engine::PlainPrefs((dir_ / "prefs.db").string()).getInt("level", 0), 0) << "not yet on disk";
  stores.secure.file().commit();
  EXPECT_EQ(engine::PlainPrefs((dir_ / "prefs.db").string()).getInt("level", 0), 4);
}

TEST_F(GroupedChange, APlainStoreWritesOnItsOwnOnceTheStoreItWroteThroughCloses) {
  auto secure = std::make_unique<engine::EncryptedPrefs>((dir_ / "state.db").string(), (dir_ / "state.key").string());
  engine::PlainPrefs plain((dir_ / "prefs.db").string());
  ASSERT_TRUE(secure->file().attach(plain.file()));
  // Closing the encrypted store first is the point here: the plain one must then write without it.
  secure.reset();
  plain.setInt("level", 9);
  EXPECT_EQ(engine::PlainPrefs((dir_ / "prefs.db").string()).getInt("level", 0), 9);
  EXPECT_TRUE(logLines_.empty());
}

}  // namespace
