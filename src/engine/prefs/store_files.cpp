#include "engine/prefs/store_files.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace engine::prefs {
namespace fs = std::filesystem;
namespace {

bool exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

#if defined(__unix__) || defined(__APPLE__)
// The one POSIX spot: the file is born with mode 0600, so the secret is never readable by
// others, not even for a moment, and it is on disk before it is renamed into place.
bool writeOwnerOnly(const std::string& path, const std::string& bytes, std::string& why) {
  // Never blocks on, or writes through, a pipe or link someone left under the temporary name.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool synced = written && ::fsync(fd) == 0;
  if (!synced) why = std::strerror(errno);
  ::close(fd);
  return synced;
}

// The rename itself reaches the disk only with its folder.
void syncFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#else
bool writeOwnerOnly(const std::string& path, const std::string& bytes, std::string& why) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    why = "cannot write it";
    return false;
  }
  std::error_code ignored;
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, ignored);
  return true;
}

void syncFolderOf(const std::string&) {}
#endif

}  // namespace

std::optional<std::string> moveAside(const std::string& path) {
  const std::string stem = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string aside = stem;
  for (int copy = 2; exists(aside); ++copy) aside = stem + "-" + std::to_string(copy);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return std::nullopt;
  return aside;
}

bool writePrivateFile(const std::string& path, const std::string& bytes, std::string& why) {
  const std::string temporary = path + ".new";
  if (!writeOwnerOnly(temporary, bytes, why)) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (!error) {
    syncFolderOf(path);
    return true;
  }
  why = error.message();
  fs::remove(temporary, error);
  return false;
}

}  // namespace engine::prefs
