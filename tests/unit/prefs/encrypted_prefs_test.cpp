/*
 * Exercises a key-value store kept in a SQLite file whose names and values are encrypted under a
 * secret held in a second file. Tests write through one instance, let it close, and read through a
 * new one, so what they see has been to disk. In between some change the database with plain SQL
 * or damage the secret, then check the values returned, the files left and the log lines
 * collected. Such edits happen only while no store of the test is open.
 */
#include "engine/prefs/encrypted_prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

#include <sodium.h>

#include "prefs_test_support.h"

namespace {

using namespace prefs_test;

class EncryptedPrefsTest : public StoreTest {
 protected:
  fs::path file() const { return dir_ / "secure.db"; }
  fs::path secret() const { return dir_ / "secret.key"; }
  // Each call opens the files anew. Used as a temporary, as in open().setInt(...), the store is
  // closed again by the end of the statement.
  engine::EncryptedPrefs open() const { return engine::EncryptedPrefs(file().string(), secret().string()); }

  // ASSERT_EQ leaves only this helper, not the test that called it, and needs a function returning
  // void.
  void runSql(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  // Returns -1 when the file, the SQL or the step fails, so a check for 0 rows cannot pass because
  // of a broken query.
  int countRows(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    int count = -1;
    if (sqlite3_open(file().string().c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
      count = sqlite3_column_int(query, 0);
    // Finalizing comes before closing, because sqlite3_close refuses while a statement is alive. A
    // null statement, left when preparing failed, is accepted.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return count;
  }
};

// A row as saves made before values were sealed to their names hold it.
std::pair<std::string, std::string> olderRow(const std::string& secret, const std::string& key, int value) {
  // Key derivation reads 32 bytes from here, so the secret must be at least that long.
  const auto* master = reinterpret_cast<const unsigned char*>(secret.data());
  unsigned char nameKey[32], valueKey[32];
  // One master secret yields two unrelated keys, numbered 1 for names and 2 for values. The
  // context must be exactly 8 characters.
  crypto_kdf_derive_from_key(nameKey, 32, 1, "NogPrefs", master);
  crypto_kdf_derive_from_key(valueKey, 32, 2, "NogPrefs", master);
  std::string rowKey(crypto_generichash_BYTES, '\0');
  // A keyed hash gives the same row key for the same name each time, so a row can be found without
  // its name being stored.
  crypto_generichash(reinterpret_cast<unsigned char*>(rowKey.data()), rowKey.size(),
                     reinterpret_cast<const unsigned char*>(key.data()), key.size(), nameKey, 32);
  // The type letter comes first, then the int's raw bytes: five bytes with a 4-byte int.
  std::string plain = 'i' + std::string(reinterpret_cast<const char*>(&value), sizeof value);
  // Layout is nonce, then authentication code, then ciphertext: 24 + 16 + 5 = 45 bytes. The row
  // key takes no part in the sealing, which is what marks the older form.
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), nonce, valueKey);
  return {rowKey, sealed};
}

// Makes text for SQL blob literals, x'5a17'. Looping with unsigned char keeps bytes of 0x80 and up
// from becoming negative indexes.
std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) out += {digits[c >> 4], digits[c & 15]};
  return out;
}

// Gives the value's bytes in memory order, the form they would have in a file that stored them
// unencrypted.
template <typename T>
std::string rawBytes(T value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof(T));
}

TEST_F(EncryptedPrefsTest, DoublesAndBoolsComeBackExactlyAfterReopen) {
  // Chosen because == would mislead: -0.0 equals 0.0, and a NaN does not equal itself. They are
  // compared bit by bit, so the NaN's payload and the subnormal 1e-310 must survive too.
  const std::vector<double> doubles = {0.25, -0.0, 1e-310, std::numeric_limits<double>::max(),
                                       fromBits<double>(std::uint64_t{0x7ff8000000abcdefULL})};
  {
    auto prefs = open();
    for (size_t i = 0; i < doubles.size(); ++i) prefs.setDouble("d" + std::to_string(i), doubles[i]);
    prefs.setBool("adsRemoved", true);
    prefs.setBool("tutorialSeen", false);
  }
  const auto prefs = open();
  for (size_t i = 0; i < doubles.size(); ++i) {
    EXPECT_TRUE(sameBits(prefs.getDouble("d" + std::to_string(i), 9.0), doubles[i])) << "double " << i;
  }
  // Each fallback is the opposite of what was stored, so a value that was lost cannot pass.
  EXPECT_TRUE(prefs.getBool("adsRemoved", false));
  EXPECT_FALSE(prefs.getBool("tutorialSeen", true));
  EXPECT_TRUE(prefs.getBool("absent", true));
}

TEST_F(EncryptedPrefsTest, NumbersOfOneTypeDoNotReadAsAnother) {
  auto prefs = open();
  prefs.setInt("coins", 1);
  prefs.setDouble("bestTime", 1.0);
  prefs.setBool("adsRemoved", true);
  // The stored type must match the one asked for. An int 1 is not read as true; the caller gets
  // the fallback, and 7 is used elsewhere to differ from the stored 1.
  EXPECT_FALSE(prefs.getBool("coins", false));
  EXPECT_EQ(prefs.getDouble("coins", 7.0), 7.0);
  EXPECT_EQ(prefs.getFloat("bestTime", 7.0f), 7.0f);
  EXPECT_EQ(prefs.getInt("adsRemoved", 7), 7);
}

TEST_F(EncryptedPrefsTest, TextOfShowsTheStoredValue) {
  auto prefs = open();
  prefs.setInt("coins", 3);
  prefs.setBool("adsRemoved", true);
  prefs.setDouble("bestTime", 0.25);
  prefs.setFloat("speed", 1.5f);
  EXPECT_EQ(prefs.textOf("coins"), "3");
  EXPECT_EQ(prefs.textOf("adsRemoved"), "true");
  EXPECT_EQ(prefs.textOf("bestTime"), "0.25");
  EXPECT_EQ(prefs.textOf("speed"), "1.5");
  EXPECT_FALSE(prefs.textOf("absent").has_value());
}

TEST_F(EncryptedPrefsTest, FileRevealsNoKeyNamesOrValues) {
  const int coins = 0x5A17C0DE;
  const double bestTime = 12.3456789;
  const float speed = 0.8765f;
  {
    auto prefs = open();
    prefs.setInt("coinBalance", coins);
    prefs.setDouble("bestLevelTime", bestTime);
    prefs.setFloat("hintSpeed", speed);
    prefs.setBool("adsRemovedForever", true);
  }
  const std::string bytes = readBytes(file());
  ASSERT_FALSE(bytes.empty());
  // Looks for the names, the raw bytes of the numbers and their decimal text.
  const std::vector<std::string> secrets = {"coinBalance", "bestLevelTime", "hintSpeed", "adsRemovedForever",
                                            rawBytes(coins), rawBytes(bestTime), rawBytes(speed),
                                            std::to_string(coins), "12.3456789"};
  for (const std::string& secret : secrets) {
    EXPECT_EQ(bytes.find(secret), std::string::npos) << "found " << secret;
  }
  // Shows that the value really is in the file, so the searches above did not succeed merely
  // because nothing was saved.
  EXPECT_EQ(open().getInt("coinBalance", 0), coins);
}

#if defined(__unix__) || defined(__APPLE__)
TEST_F(EncryptedPrefsTest, SecretIsReadableByTheUserOnly) {
  open().setInt("coins", 1);
  struct stat info {};
  ASSERT_EQ(::stat(secret().string().c_str(), &info), 0);
  // The mask drops the file type bits and keeps the nine permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0600);
}
#endif

TEST_F(EncryptedPrefsTest, LostOrBrokenSecretKeepsTheStoreAsideAndStartsFromDefaults) {
  // Each step runs on a store that already holds a value. Opening a pipe without a writer can
  // block and /dev/zero never ends, so the secret cannot simply be read until its end.
  const std::vector<std::pair<const char*, std::function<void()>>> breakages = {
      {"secret deleted", [&] { fs::remove(secret()); }},
      {"secret cut short", [&] { fs::resize_file(secret(), 5); }},
      {"secret is a folder", [&] { fs::remove(secret()); fs::create_directory(secret()); }},
      {"secret is a pipe", [&] { fs::remove(secret()); ASSERT_EQ(::mkfifo(secret().c_str(), 0600), 0); }},
      {"secret links to an endless device", [&] { fs::remove(secret()); fs::create_symlink("/dev/zero", secret()); }},
      {"secret is a 2 GB sparse file", [&] { fs::resize_file(secret(), std::uintmax_t(2) << 30); }},
      {"secret of another install", [&] { writeBytes(secret(), std::string(32, '\x42')); }},
  };
  for (const auto& [name, breakSecret] : breakages) {
    SCOPED_TRACE(name);
    // Starting from an empty folder and log keeps the set-aside copy and messages of one case out
    // of the next one's counts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    logLines_.clear();
    open().setInt("coins", 40);
    breakSecret();

    {
      auto prefs = open();
      // The 40 cannot be decrypted any more, so the fallback is returned, and the same instance
      // must accept new values at once.
      EXPECT_EQ(prefs.getInt("coins", 0), 0);
      prefs.setInt("coins", 2);
    }
    EXPECT_TRUE(logMentions(file().string()));
    EXPECT_TRUE(logMentions(secret().string()));
    // The set-aside copy's name begins with the store's own, so a further line giving that full
    // path would count as well.
    EXPECT_EQ(std::count_if(logLines_.begin(), logLines_.end(),
                            [&](const std::string& line) { return line.find(file().string()) != std::string::npos; }),
              1)
        << "said once";
    const auto aside = filesStartingWith("secure.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_GT(fs::file_size(aside.front()), 0u) << "the old values are kept, not overwritten";
    // A new instance reads the 2, so the replacement secret was saved along with the value.
    EXPECT_EQ(open().getInt("coins", 0), 2);
  }
}

TEST_F(EncryptedPrefsTest, SecretCreatedBeforeAnyValueIsNotTreatedAsLost) {
  { auto prefs = open(); }
  // Opening alone writes the secret. A secret beside a store with no rows is therefore normal and
  // must cause neither a copy nor a log line.
  EXPECT_TRUE(fs::exists(secret()));
  open().setInt("coins", 6);
  EXPECT_EQ(open().getInt("coins", 0), 6);
  EXPECT_TRUE(filesStartingWith("secure.db.damaged-").empty());
  EXPECT_TRUE(logLines_.empty());
}

TEST_F(EncryptedPrefsTest, TamperedValueReadsAsDefaultAndIsReportedOnce) {
  open().setInt("level", 3);
  // Row keys are hashes, so SQL cannot pick a row by its name. Remembering the keys present now
  // lets the next statement single out the row of coins as the one added later.
  runSql("CREATE TABLE earlier AS SELECT key FROM prefs");
  open().setInt("coins", 40);
  // The blob keeps its length, so only its contents can give the change away.
  runSql("UPDATE prefs SET value = zeroblob(length(value)) WHERE key NOT IN (SELECT key FROM earlier)");
  const auto prefs = open();
  EXPECT_EQ(prefs.getInt("level", -1), 3);
  EXPECT_EQ(prefs.getInt("coins", -1), -1);
  EXPECT_EQ(prefs.getInt("coins", -1), -1);
  EXPECT_FALSE(prefs.textOf("coins").has_value());
  // Two getInt calls and one textOf met the damaged row, yet just one line was logged.
  EXPECT_EQ(std::count_if(logLines_.begin(), logLines_.end(),
                          [](const std::string& line) { return line.find("decrypt") != std::string::npos; }),
            1);
}

TEST_F(EncryptedPrefsTest, AValueCopiedOverAnothersDoesNotOpen) {
  open().setInt("hint", 3);
  runSql("CREATE TABLE earlier AS SELECT key FROM prefs");
  open().setInt("lvPassCount", 50);
  // Puts the sealed pass count into the row of hint. It was sealed by the store itself with the
  // same secret, so it can be refused only if the sealing also depends on the row it belongs to.
  runSql("UPDATE prefs SET value = (SELECT value FROM prefs WHERE key NOT IN (SELECT key FROM earlier)) "
         "WHERE key IN (SELECT key FROM earlier)");
  const auto prefs = open();
  EXPECT_EQ(prefs.getInt("lvPassCount", 0), 50);
  EXPECT_EQ(prefs.getInt("hint", -1), -1) << "the pass count must not become the hint balance";
}

TEST_F(EncryptedPrefsTest, ValuesOfOlderSavesStillOpenAndAreSealedToTheirNames) {
  { auto prefs = open(); }
  // olderRow calls libsodium directly, so it has to be initialised here. The result is 1 when that
  // was done before and negative on failure, hence the comparison with 0.
  ASSERT_GE(sodium_init(), 0);
  const std::string secretBytes = readBytes(secret());
  std::vector<std::string> olderValues;
  for (const auto& [key, value] : {std::pair{"hint", 7}, std::pair{"lvPassCount", 12}}) {
    const auto [rowKey, sealed] = olderRow(secretBytes, key, value);
    // Kept to search for after reopening: a value that was sealed again no longer has these bytes.
    olderValues.push_back(hex(sealed));
    runSql("INSERT INTO prefs VALUES (x'" + hex(rowKey) + "', x'" + hex(sealed) + "')");
  }
  {
    const auto prefs = open();
    EXPECT_EQ(prefs.getInt("hint", 0), 7);
    EXPECT_EQ(prefs.getInt("lvPassCount", 0), 12);
  }
  for (const std::string& older : olderValues)
    EXPECT_EQ(countRows("SELECT count(*) FROM prefs WHERE value = x'" + older + "'"), 0) << "sealed again at start";
  // This read goes through the new form, and the empty log below shows that the change is made
  // silently.
  EXPECT_EQ(open().getInt("hint", 0), 7);
  EXPECT_TRUE(logLines_.empty());
}

}  // namespace
