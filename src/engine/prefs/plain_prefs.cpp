/*
 * Each typed getter and setter is a thin call into one of two templates: valueOr looks the key up
 * in the rows PrefsFile holds in memory and decodes them, and store encodes the value and hands it
 * to PrefsFile::put.
 */
#include "engine/prefs/plain_prefs.h"

#include "engine/prefs/pref_value.h"

namespace engine {

PlainPrefs::PlainPrefs(std::string filePath) : file_(std::move(filePath)) {}

template <typename T>
T PlainPrefs::valueOr(const std::string& key, const T& def) const {
  const std::string* stored = file_.find(key);
  if (!stored) return def;
  // A key last set with setFloat carries the tag 'f', so getInt decodes it to nullopt and returns
  // def.
  return prefs::decodePref<T>(*stored).value_or(def);
}

template <typename T>
void PlainPrefs::store(const std::string& key, const T& value) {
  file_.put(key, prefs::encodePref(value));
}

int PlainPrefs::getInt(const std::string& key, int def) const { return valueOr(key, def); }
void PlainPrefs::setInt(const std::string& key, int value) { store(key, value); }
float PlainPrefs::getFloat(const std::string& key, float def) const { return valueOr(key, def); }
void PlainPrefs::setFloat(const std::string& key, float value) { store(key, value); }
std::string PlainPrefs::getString(const std::string& key, const std::string& def) const {
  return valueOr(key, def);
}
void PlainPrefs::setString(const std::string& key, const std::string& value) { store(key, value); }

std::optional<std::string> PlainPrefs::textOf(const std::string& key) const {
  const std::string* stored = file_.find(key);
  if (!stored) return std::nullopt;
  // Bytes with an unknown tag also give nullopt.
  return prefs::prefText(*stored);
}

}  // namespace engine
