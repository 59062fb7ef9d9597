#pragma once
// How one preference value is kept on disk: a type tag byte followed by the value's bytes.
// Both preference stores share this, so a value always comes back exactly as it was written
// and a read of the wrong type is recognised instead of misread.
#include <optional>
#include <string>
#include <string_view>

namespace engine::prefs {

template <typename T>
std::string encodePref(const T& value);

// nullopt when the stored bytes are not a value of type T.
template <typename T>
std::optional<T> decodePref(std::string_view stored);

template <>
std::string encodePref<int>(const int& value);
template <>
std::string encodePref<float>(const float& value);
template <>
std::string encodePref<double>(const double& value);
template <>
std::string encodePref<bool>(const bool& value);
template <>
std::string encodePref<std::string>(const std::string& value);

template <>
std::optional<int> decodePref<int>(std::string_view stored);
template <>
std::optional<float> decodePref<float>(std::string_view stored);
template <>
std::optional<double> decodePref<double>(std::string_view stored);
template <>
std::optional<bool> decodePref<bool>(std::string_view stored);
template <>
std::optional<std::string> decodePref<std::string>(std::string_view stored);

// The value as text: "2", "1.5", "true", "es"; numbers in the shortest form that reads back
// to the same value. nullopt when the bytes carry no known type.
std::optional<std::string> prefText(std::string_view stored);

}  // namespace engine::prefs
