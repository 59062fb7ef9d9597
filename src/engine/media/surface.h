#pragma once
// Software pictures the media module hands out: always SDL_PIXELFORMAT_ARGB8888 with straight alpha,
// so the renderer can upload them as textures without conversion.
#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pixels of one row of an ARGB8888 surface.
inline Uint32* pixelRow(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}
inline const Uint32* pixelRow(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

// A fully transparent picture; nullptr when the size is not positive or too large.
SurfacePtr makeSurface(int w, int h);

// Takes ownership of any surface and returns it as ARGB8888 (nullptr stays nullptr).
SurfacePtr toArgb(SDL_Surface* surface);

// Draws src over dst at (x, y), clipped to dst, with straight-alpha "over" compositing (both ARGB8888).
void blendOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y, float opacity = 1.0f);

// Resamples to exactly w x h: a tent filter that widens when shrinking, so small icons stay smooth
// instead of aliasing. Works in premultiplied alpha so transparent edges do not go dark.
SurfacePtr scaleSmooth(const SDL_Surface* src, int w, int h);

// The picture turned clockwise (as on screen, y down) about its centre, in a box just large enough to hold it,
// sampled bilinearly in premultiplied alpha.
SurfacePtr turnSmooth(const SDL_Surface* src, double clockwiseDeg);

}  // namespace engine
