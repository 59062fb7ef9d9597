#pragma once
// Preferences that a player should not read or edit by hand (coins, unlocked levels, purchases).
// Key names are stored as keyed hashes and values sealed with a per-install secret kept in
// `secretPath` (created on first use, readable by the user only). Neither shows as plain text
// in the file, and each value is sealed to its own key name, so a value copied over another's no
// longer opens. A store whose secret is lost, or whose values none open with the secret found, is
// moved aside (kept, not overwritten) and starts from defaults.
#include <array>
#include <optional>
#include <string>

#include "engine/prefs/prefs_file.h"

namespace engine {

class EncryptedPrefs {
 public:
  EncryptedPrefs(std::string filePath, std::string secretPath);

  // Each getter returns `def` when the key holds nothing, holds a value of another type, or
  // holds a value that no longer decrypts.
  int getInt(const std::string& key, int def) const;
  void setInt(const std::string& key, int value);
  float getFloat(const std::string& key, float def) const;
  void setFloat(const std::string& key, float value);
  double getDouble(const std::string& key, double def) const;
  void setDouble(const std::string& key, double value);
  bool getBool(const std::string& key, bool def) const;
  void setBool(const std::string& key, bool value);

  // The stored value as text ("3", "true", "0.25") or nullopt when absent; used by test scripts.
  std::optional<std::string> textOf(const std::string& key) const;

  // The file underneath, for grouping changes (begin/commit) and attaching another store.
  prefs::PrefsFile& file() { return file_; }

 private:
  using Key = std::array<unsigned char, 32>;

  void useSecret(const std::string& secretPath);
  std::string replaceSecret(const std::string& secretPath, const std::string& why);
  std::string rowKeyOf(const std::string& key) const;
  void checkRows(const std::string& secretPath);
  std::string seal(const std::string& rowKey, const std::string& plain) const;
  std::optional<std::string> unseal(const std::string& rowKey, const std::string& sealed) const;
  std::optional<std::string> unsealUnbound(const std::string& sealed) const;
  std::optional<std::string> storedValue(const std::string& key) const;
  template <typename T>
  T valueOr(const std::string& key, const T& def) const;
  template <typename T>
  void store(const std::string& key, const T& value);

  prefs::PrefsFile file_;
  Key nameKey_{};
  Key valueKey_{};  // opens values of older saves, sealed without their name
  Key boundKey_{};
};

}  // namespace engine
