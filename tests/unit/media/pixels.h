#pragma once
// Pixel checks shared by the media tests.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/media/surface.h"

namespace media_test {

inline Uint32 pixelAt(const SDL_Surface* s, int x, int y) { return engine::pixelRow(s, y)[x]; }
inline int alphaOf(Uint32 argb) { return int(argb >> 24); }
inline int redOf(Uint32 argb) { return int((argb >> 16) & 0xff); }
inline int greenOf(Uint32 argb) { return int((argb >> 8) & 0xff); }
inline int blueOf(Uint32 argb) { return int(argb & 0xff); }

inline int visiblePixels(const SDL_Surface* s) {
  int count = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) count += alphaOf(pixelAt(s, x, y)) > 0;
  return count;
}

// Opaque-ish pixels whose channels differ a lot: what a colour emoji has and monochrome text never does.
inline int colourfulPixels(const SDL_Surface* s) {
  int count = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = pixelAt(s, x, y);
      int spread = std::max({redOf(p), greenOf(p), blueOf(p)}) - std::min({redOf(p), greenOf(p), blueOf(p)});
      count += alphaOf(p) > 128 && spread > 60;
    }
  return count;
}

// Set NOGGLE_SAMPLE_DIR to keep what a test drew, to look at it.
inline void saveSample(const SDL_Surface* s, const std::string& name) {
  const char* dir = SDL_getenv("NOGGLE_SAMPLE_DIR");
  if (dir && *dir && s) IMG_SavePNG(const_cast<SDL_Surface*>(s), (std::string(dir) + "/" + name + ".png").c_str());
}

}  // namespace media_test
