#include "engine/media/file_access.h"

#include <SDL.h>

namespace engine {

bool fileExists(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  SDL_RWclose(file);
  return true;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  size_t size = 0;
  void* data = SDL_LoadFile(path.c_str(), &size);
  if (!data) return std::nullopt;
  std::string text(static_cast<const char*>(data), size);
  SDL_free(data);
  return text;
}

}  // namespace engine
