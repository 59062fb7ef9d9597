#pragma once
// File chores of the preference stores: keeping damaged files aside and the private secret file.
#include <optional>
#include <string>

namespace engine::prefs {

// Renames a damaged file to "<path>.damaged-<unix time>" (with a counter if that exists) so a
// fresh one can start in its place. Returns the new name, or nullopt when it cannot be moved.
std::optional<std::string> moveAside(const std::string& path);

// Writes `bytes` to `path` so that only the user can read or write it, replacing the file in
// one step so a crash never leaves half a file. On failure returns false and says why.
bool writePrivateFile(const std::string& path, const std::string& bytes, std::string& why);

}  // namespace engine::prefs
