/*
 * Turns preference values into tagged byte strings and back. Numbers and bools go through
 * packBytes and unpackBytes, which copy the value's raw memory behind the tag, while strings are
 * the tag followed by their text. prefText reads the tag first, then uses the matching decoder and
 * formats the result. Bytes that do not fit the wanted type come out as nullopt at every level.
 */
#include "engine/prefs/pref_value.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace engine::prefs {
namespace {

// These characters are written to disk, so changing one makes existing rows of that type
// unreadable.
enum class Tag : char { Int = 'i', Float = 'f', Double = 'd', Bool = 'b', String = 's' };

template <typename Raw>
std::string packBytes(Tag tag, const Raw& raw) {
  static_assert(std::is_trivially_copyable_v<Raw>);
  std::string stored(1 + sizeof(Raw), '\0');
  // With a four-byte little-endian int, 2 is stored as 'i' 02 00 00 00, five bytes in all.
  stored[0] = static_cast<char>(tag);
  std::memcpy(stored.data() + 1, &raw, sizeof(Raw));
  return stored;
}

template <typename Raw>
std::optional<Raw> unpackBytes(Tag tag, std::string_view stored) {
  // The size is compared first, so stored[0] is not read on an empty view.
  if (stored.size() != 1 + sizeof(Raw) || stored[0] != static_cast<char>(tag)) return std::nullopt;
  Raw raw;
  // The value starts at offset 1 and may be misaligned, hence a copy instead of a pointer cast.
  std::memcpy(&raw, stored.data() + 1, sizeof(Raw));
  return raw;
}

template <typename Real>
Real parseReal(const char* text) {
  // A float must be parsed as a float: 0.1 read as a double differs from 0.1f and would never
  // match early.
  if constexpr (std::is_same_v<Real, float>) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

// Fewest significant digits that read back to the same value (max_digits10 always does).
template <typename Real>
std::string shortestText(Real value) {
  constexpr int maxDigits = std::is_same_v<Real, float> ? 9 : 17;
  char text[48];
  // 1.5 prints as "2" with one digit, which does not read back, then as "1.5", which does. The
  // digit limit also ends the loop for NaN, which never equals itself.
  for (int digits = 1;; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (digits >= maxDigits || parseReal<Real>(text) == value) return text;
  }
}

template <typename Real>
std::optional<std::string> realText(std::string_view stored, Tag tag) {
  const auto value = unpackBytes<Real>(tag, stored);
  if (!value) return std::nullopt;
  return shortestText(*value);
}

}  // namespace

template <>
std::string encodePref<int>(const int& value) {
  return packBytes(Tag::Int, value);
}
template <>
std::string encodePref<float>(const float& value) {
  return packBytes(Tag::Float, value);
}
template <>
std::string encodePref<double>(const double& value) {
  return packBytes(Tag::Double, value);
}
template <>
std::string encodePref<bool>(const bool& value) {
  // Stored as one fixed byte, whatever sizeof(bool) is.
  return packBytes(Tag::Bool, static_cast<std::uint8_t>(value ? 1 : 0));
}
template <>
std::string encodePref<std::string>(const std::string& value) {
  // An empty string is stored as the tag alone, and zero bytes inside the text are kept.
  return static_cast<char>(Tag::String) + value;
}

template <>
std::optional<int> decodePref<int>(std::string_view stored) {
  return unpackBytes<int>(Tag::Int, stored);
}
template <>
std::optional<float> decodePref<float>(std::string_view stored) {
  return unpackBytes<float>(Tag::Float, stored);
}
template <>
std::optional<double> decodePref<double>(std::string_view stored) {
  return unpackBytes<double>(Tag::Double, stored);
}
template <>
std::optional<bool> decodePref<bool>(std::string_view stored) {
  const auto raw = unpackBytes<std::uint8_t>(Tag::Bool, stored);
  if (!raw) return std::nullopt;
  return *raw != 0;
}
template <>
std::optional<std::string> decodePref<std::string>(std::string_view stored) {
  if (stored.empty() || stored[0] != static_cast<char>(Tag::String)) return std::nullopt;
  return std::string(stored.substr(1));
}

std::optional<std::string> prefText(std::string_view stored) {
  if (stored.empty()) return std::nullopt;
  // The byte may match no enumerator; it then falls past the switch to the final nullopt.
  switch (static_cast<Tag>(stored[0])) {
    case Tag::Int: {
      const auto value = decodePref<int>(stored);
      if (!value) return std::nullopt;
      return std::to_string(*value);
    }
    case Tag::Float:
      return realText<float>(stored, Tag::Float);
    case Tag::Double:
      return realText<double>(stored, Tag::Double);
    case Tag::Bool: {
      const auto value = decodePref<bool>(stored);
      if (!value) return std::nullopt;
      return std::string(*value ? "true" : "false");
    }
    case Tag::String:
      return decodePref<std::string>(stored);
  }
  return std::nullopt;
}

}  // namespace engine::prefs
