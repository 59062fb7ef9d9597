#pragma once
// The one way the game reads and appends files: content, pictures, sounds, the stores' secret and the
// local event logs. Only regular files are opened, never blocking (a FIFO or a device in their place
// is refused at once), and a file's size is checked before anything is read, so a folder, a pipe or a
// huge file where a small one belongs is a clear error instead of a hang or a crash.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Far above anything the game ships or stores (the largest picture is a few hundred kilobytes).
constexpr std::size_t kMaxReadBytes = std::size_t(32) << 20;

// True when `path` names a regular file (or a packaged asset) that can be opened for reading.
bool fileExists(const std::string& path);

// The whole file, or nullopt with `why` set ("is missing", "is not a regular file", "is too big"...).
std::optional<std::string> readWholeFile(const std::string& path, std::string& why,
                                         std::size_t maxBytes = kMaxReadBytes);
std::optional<std::string> readWholeFile(const std::string& path);

// True when `relative` names something inside the folder it is read from: not absolute, and no ".."
// that climbs above that folder. Content names files this way, so content cannot reach the rest of the disk.
bool staysInside(const std::string& relative);

// Appends `text` to a regular file, creating it when missing. False with `why` when it cannot.
bool appendToFile(const std::string& path, const std::string& text, std::string& why);

}  // namespace engine
