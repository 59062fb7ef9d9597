// Fuzzes the template loader: each input is a template file in an extra content folder, built as a level
// would be (placing the game's own templates where it names them). Any crash or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/templates.h"

namespace {
std::filesystem::path contentFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("noggle-fuzz-templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  engine::Resources::get().setContentDirs({contentFolder().string(), NOGGLE_DATA_DIR});
  engine::Resources::get().loadSprites();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(contentFolder() / "Fuzzed.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Templates::get().clearCache();
  std::vector<std::string> errors;
  auto built = engine::Templates::get().instantiate("Fuzzed", errors);
  return 0;
}
