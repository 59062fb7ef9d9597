/*
 * Checks what the plain store does with strings and with values shown as text. Each test opens
 * stores on prefs.db in its own scratch folder, and the string test closes and reopens the store
 * so that its answers come from the file.
 */
#include "engine/prefs/plain_prefs.h"

#include "prefs_test_support.h"

namespace {

using namespace prefs_test;

class PlainPrefsTest : public StoreTest {
 protected:
  engine::PlainPrefs open() const { return engine::PlainPrefs((dir_ / "prefs.db").string()); }
};

TEST_F(PlainPrefsTest, StringsComeBackExactlyAfterReopen) {
  // The explicit length 3 keeps the zero byte inside "a\0b", which a plain literal would end at.
  const std::vector<std::string> strings = {"", "es", "日本語 ✓", std::string("a\0b", 3), std::string(10000, 'q')};
  {
    auto prefs = open();
    for (size_t i = 0; i < strings.size(); ++i) prefs.setString("s" + std::to_string(i), strings[i]);
  }
  const auto prefs = open();
  // With "def" as default, a stored empty string cannot pass for an absent key.
  for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(prefs.getString("s" + std::to_string(i), "def"), strings[i]);
  EXPECT_EQ(prefs.getString("absent", "en"), "en");
}

TEST_F(PlainPrefsTest, StringAndNumbersDoNotReadAsEachOther) {
  auto prefs = open();
  prefs.setString("language", "es");
  prefs.setInt("level", 2);
  EXPECT_EQ(prefs.getInt("language", -1), -1);
  EXPECT_EQ(prefs.getFloat("language", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getString("level", "none"), "none");
}

TEST_F(PlainPrefsTest, TextOfShowsTheStoredValue) {
  auto prefs = open();
  prefs.setInt("level", 2);
  prefs.setFloat("volume", 1.5f);
  // 0.1f has no exact binary form; widened to double it is about 0.100000001, yet the text must
  // stay "0.1".
  prefs.setFloat("tenth", 0.1f);
  prefs.setString("language", "es");
  EXPECT_EQ(prefs.textOf("level"), "2");
  EXPECT_EQ(prefs.textOf("volume"), "1.5");
  EXPECT_EQ(prefs.textOf("tenth"), "0.1");
  EXPECT_EQ(prefs.textOf("language"), "es");
}

}  // namespace
