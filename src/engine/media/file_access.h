#pragma once
// File access through SDL, so the same paths work for desktop folders and packaged assets.
#include <optional>
#include <string>

namespace engine {

bool fileExists(const std::string& path);
std::optional<std::string> readWholeFile(const std::string& path);  // nullopt if it cannot be read

}  // namespace engine
