#pragma once
// The player's ordinary preferences (language, volume, last level seen...), one SQLite file.
// Opening never throws: a damaged file is moved aside and the store starts from defaults.
#include <optional>
#include <string>

#include "engine/prefs/prefs_file.h"

namespace engine {

class PlainPrefs {
 public:
  explicit PlainPrefs(std::string filePath);

  // Each getter returns `def` when the key holds nothing or holds a value of another type.
  int getInt(const std::string& key, int def) const;
  void setInt(const std::string& key, int value);
  float getFloat(const std::string& key, float def) const;
  void setFloat(const std::string& key, float value);
  std::string getString(const std::string& key, const std::string& def) const;
  void setString(const std::string& key, const std::string& value);

  // The stored value as text ("2", "1.5", "es") or nullopt when absent; used by test scripts.
  std::optional<std::string> textOf(const std::string& key) const;

  // The file underneath, for grouping changes (begin/commit).
  prefs::PrefsFile& file() { return file_; }

 private:
  template <typename T>
  T valueOr(const std::string& key, const T& def) const;
  template <typename T>
  void store(const std::string& key, const T& value);

  prefs::PrefsFile file_;
};

}  // namespace engine
