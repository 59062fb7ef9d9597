/*
 * Reads whole files, appends text and probes for files, describing a failure with a short phrase
 * in why. On POSIX systems opening goes through one helper that inspects the open descriptor, and
 * reads and writes then loop until done; elsewhere SDL does the work. On Android, a path missing
 * from the file system is tried once more through SDL.
 */
#include "engine/media/file_access.h"

#include <SDL.h>

#include <filesystem>

#if defined(__unix__) || defined(__APPLE__)
#define NOGGLE_POSIX_FILES 1
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace engine {
namespace {

std::string tooBig(long long size, std::size_t maxBytes) {
  return "is too big (" + std::to_string(size) + " bytes, at most " + std::to_string(maxBytes) + ")";
}

#if !defined(NOGGLE_POSIX_FILES) || defined(__ANDROID__)
// Packaged assets (an Android APK) are reached through SDL only; desktop and browser files never get here.
std::optional<std::string> readThroughSdl(const std::string& path, std::string& why, std::size_t maxBytes) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    why = "is missing";
    return std::nullopt;
  }
  const Sint64 size = SDL_RWsize(file);
  std::optional<std::string> bytes;
  if (size < 0) why = "is not a regular file";
  else if (std::size_t(size) > maxBytes) why = tooBig(size, maxBytes);
  else {
    std::string read(std::size_t(size), '\0');
    if (size == 0 || SDL_RWread(file, read.data(), 1, read.size()) == read.size()) bytes = std::move(read);
    else why = "is unreadable";
  }
  SDL_RWclose(file);
  return bytes;
}

bool openableThroughSdl(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  // The same size test as in readThroughSdl, so a path without a measurable size is refused by
  // both.
  const bool sized = SDL_RWsize(file) >= 0;
  SDL_RWclose(file);
  return sized;
}
#endif

#ifdef NOGGLE_POSIX_FILES
// ENOTDIR means a parent in the path is itself a plain file, as in a.txt/b, so nothing can exist
// there.
bool missing(int error) { return error == ENOENT || error == ENOTDIR; }

// Opens `path` without blocking and keeps it only when it is a regular file.
int openRegular(const std::string& path, int flags, struct stat& info, std::string& why) {
  // O_NONBLOCK lets the open of a FIFO return instead of waiting for a writer, O_CLOEXEC keeps the
  // descriptor from programs started by exec, and O_NOCTTY stops a terminal from becoming the
  // controlling one. The mode 0644 counts only when O_CREAT makes the file.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    // With O_CREAT a missing file would have been created, so the error then concerns the folder
    // and gets the system's own words. The Android branches compare against the exact text "is
    // missing"; change them together.
    why = missing(errno) && !(flags & O_CREAT) ? "is missing" : std::string("cannot be opened: ") + std::strerror(errno);
    return -1;
  }
  // Asks about the descriptor and not the path, so the file checked is the file used even if the
  // name is replaced meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = "is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::string> readRegular(int fd, long long size, std::string& why, std::size_t maxBytes) {
  // One byte more than announced shows a file that grew since it was measured.
  std::string bytes(std::size_t(size) + 1, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    // A signal arrived before any byte was read; nothing is lost by asking again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = std::string("is unreadable: ") + std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) break;
    filled += std::size_t(got);
  }
  // With size and maxBytes both 10 the buffer holds 11 bytes: a file that has grown fills it and
  // is refused, one that has shrunk ends early and is trimmed to what was read.
  if (filled > maxBytes) {
    why = tooBig((long long)filled, maxBytes);
    return std::nullopt;
  }
  bytes.resize(filled);
  return bytes;
}
#endif

}  // namespace

#ifdef NOGGLE_POSIX_FILES

bool fileExists(const std::string& path) {
  struct stat info {};
  std::string why;
  const int fd = openRegular(path, O_RDONLY, info, why);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
#ifdef __ANDROID__
  if (why == "is missing") return openableThroughSdl(path);
#endif
  return false;
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& why, std::size_t maxBytes) {
  struct stat info {};
  const int fd = openRegular(path, O_RDONLY, info, why);
  if (fd < 0) {
#ifdef __ANDROID__
    if (why == "is missing") return readThroughSdl(path, why, maxBytes);
#endif
    return std::nullopt;
  }
  std::optional<std::string> bytes;
  // Checked before readRegular allocates its buffer, so a huge file costs no memory.
  if (std::size_t(info.st_size) > maxBytes) why = tooBig(info.st_size, maxBytes);
  else bytes = readRegular(fd, info.st_size, why, maxBytes);
  ::close(fd);
  return bytes;
}

bool appendToFile(const std::string& path, const std::string& text, std::string& why) {
  struct stat info {};
  // O_APPEND puts each write at the current end of the file, even when something else has added to
  // it in between.
  const int fd = openRegular(path, O_WRONLY | O_APPEND | O_CREAT, info, why);
  if (fd < 0) return false;
  std::size_t written = 0;
  // write may take only part of the text, so the rest is offered again. After a failure the part
  // already written stays in the file.
  while (written < text.size()) {
    const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      why = std::string("cannot be written: ") + std::strerror(errno);
      break;
    }
    written += std::size_t(put);
  }
  ::close(fd);
  return written == text.size();
}

#else

bool fileExists(const std::string& path) { return openableThroughSdl(path); }

std::optional<std::string> readWholeFile(const std::string& path, std::string& why, std::size_t maxBytes) {
  return readThroughSdl(path, why, maxBytes);
}

bool appendToFile(const std::string& path, const std::string& text, std::string& why) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "ab");
  if (!file) {
    why = std::string("cannot be opened: ") + SDL_GetError();
    return false;
  }
  const bool ok = SDL_RWwrite(file, text.data(), 1, text.size()) == text.size();
  if (!ok) why = std::string("cannot be written: ") + SDL_GetError();
  SDL_RWclose(file);
  return ok;
}

#endif

std::optional<std::string> readWholeFile(const std::string& path) {
  std::string why;
  return readWholeFile(path, why);
}

bool staysInside(const std::string& relative) {
  const std::filesystem::path path(relative);
  // On Windows "C:x" and "\x" are not absolute, yet both leave the folder; the root name and root
  // directory tests catch them.
  if (relative.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Normalising first lets harmless detours pass: "a/../b" becomes "b", while "a/../../b" becomes
  // "../b" and is refused.
  const std::filesystem::path normal = path.lexically_normal();
  return normal.empty() || *normal.begin() != "..";
}

}  // namespace engine
