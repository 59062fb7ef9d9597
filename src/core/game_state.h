#pragma once
// Process-wide game state and the persisted counters.
#include <functional>
#include <string>
#include <type_traits>

#include "core/stores.h"

namespace core {

// One persisted number bound to a key of the encrypted store. It keeps no copy:
// two values with the same key always agree.
template <class T>
class StoredValue {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>);

 public:
  StoredValue(std::string key, T defaultValue) : key(std::move(key)), defaultValue(defaultValue) {}

  T GetValue() const {
    auto& store = encryptedStore();
    if constexpr (std::is_same_v<T, int>) return store.getInt(key, defaultValue);
    else if constexpr (std::is_same_v<T, float>) return store.getFloat(key, defaultValue);
    else return store.getDouble(key, defaultValue);
  }
  void SetValue(T value) const {
    auto& store = encryptedStore();
    if constexpr (std::is_same_v<T, int>) store.setInt(key, value);
    else if constexpr (std::is_same_v<T, float>) store.setFloat(key, value);
    else store.setDouble(key, value);
  }
  // Read, add, write, then notify. Callers check the balance before spending.
  void ChangeValue(T delta) const {
    SetValue(GetValue() + delta);
    if (onValueChanged) onValueChanged();
  }

  std::function<void()> onValueChanged;
  std::string key;
  T defaultValue;
};

struct GameState {
  inline static int chosenLevel = 1;
  inline static int maxLevel = 332;
  inline static StoredValue<int> hint{"hint", 3};
  inline static StoredValue<int> lvPassCount{"lvPassCount", 0};
  inline static StoredValue<int> innerAdCount{"innerAdCount", 0};
};

// Plain-store keys shared by several screens.
inline const char* kLevelPlayingKey = "level_playing";
// The level whose hint the player has paid for (0: none); it stays paid until another level is played.
inline const char* kHintPaidLevelKey = "level_hint_paid";
inline std::string levelHintPassKey(int level) { return "level_hint_pass_" + std::to_string(level); }
inline int levelPlaying() { return plainStore().getInt(kLevelPlayingKey, 1); }

}  // namespace core
