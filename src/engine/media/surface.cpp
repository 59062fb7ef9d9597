/*
 * Creates, converts, blends, scales and turns ARGB8888 surfaces in software. The drawing functions
 * share one path: premultiply turns stored pixels into floats, addWeighted sums them, and
 * straighten converts back to straight alpha. Colours are weighted by their alpha on the way, so
 * the hidden colour of transparent pixels cannot leak into a result.
 */
#include "engine/media/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// At this limit a surface takes 16384 x 16384 x 4 bytes, or 1 GiB, which keeps the int row offset
// in pixelRow from overflowing.
constexpr int kMaxSide = 16384;

struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

Premultiplied premultiply(Uint32 argb) {
  float a = ((argb >> 24) & 0xff) / 255.0f;
  return {((argb >> 16) & 0xff) / 255.0f * a, ((argb >> 8) & 0xff) / 255.0f * a, (argb & 0xff) / 255.0f * a, a};
}

void addWeighted(Premultiplied& sum, const Premultiplied& p, float w) {
  sum.r += p.r * w;
  sum.g += p.g * w;
  sum.b += p.b * w;
  sum.a += p.a * w;
}

Uint8 to8(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Uint32 straighten(const Premultiplied& p) {
  // Fully transparent pixels have no colour to recover, and dividing by their alpha would be a
  // division by zero.
  if (p.a <= 0.0f) return 0;
  return (Uint32(to8(p.a)) << 24) | (Uint32(to8(p.r / p.a)) << 16) | (Uint32(to8(p.g / p.a)) << 8) | to8(p.b / p.a);
}

// For each destination pixel along one axis: the source pixels it reads and their weights.
struct Tap {
  int index;
  float weight;
};
// Enlarging uses a support of one source pixel. Shrinking widens it to 1 / scale, so every source
// pixel still contributes.
std::vector<std::vector<Tap>> filterTaps(int srcLen, int dstLen) {
  float scale = float(dstLen) / float(srcLen);
  float support = scale < 1.0f ? 1.0f / scale : 1.0f;
  std::vector<std::vector<Tap>> taps(dstLen);
  for (int i = 0; i < dstLen; ++i) {
    // Maps pixel centres, not corners. Shrinking 4 pixels to 2 puts pixel 0 at 0.5 with support 2,
    // reading -1 to 2 with weights 0.25, 0.75, 0.75, 0.25. Index -1 is clamped to 0, repeating the
    // edge.
    float center = (i + 0.5f) / scale - 0.5f;
    int lo = int(std::ceil(center - support));
    int hi = int(std::floor(center + support));
    float total = 0;
    for (int j = lo; j <= hi; ++j) {
      float w = 1.0f - std::fabs(j - center) / support;
      if (w <= 0) continue;
      taps[i].push_back({std::clamp(j, 0, srcLen - 1), w});
      total += w;
    }
    if (taps[i].empty()) {
      taps[i].push_back({std::clamp(int(std::lround(center)), 0, srcLen - 1), 1.0f});
      continue;
    }
    // Weights must add up to 1, or flat areas would change brightness. In the example above the
    // total is 2, giving 0.125, 0.375, 0.375, 0.125.
    for (Tap& t : taps[i]) t.weight /= total;
  }
  return taps;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

SurfacePtr makeSurface(int w, int h) {
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

SurfacePtr toArgb(SDL_Surface* surface) {
  // Owning the input first means it is freed after a conversion, even one that fails.
  SurfacePtr owned(surface);
  if (!owned || owned->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
  return SurfacePtr(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void blendOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y, float opacity) {
  if (!dst || !src || opacity <= 0) return;
  // Clipping also moves the start inside src: at x = -3 drawing begins in dst column 0 with src
  // column 3.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
  for (int dy = y0; dy < y1; ++dy) {
    const Uint32* from = pixelRow(src, dy - y) + (x0 - x);
    Uint32* to = pixelRow(dst, dy) + x0;
    for (int dx = x0; dx < x1; ++dx, ++from, ++to) {
      Premultiplied above = premultiply(*from), sum;
      // Capping at 1 keeps the weight of dst from going negative. Half-transparent ink at opacity
      // 0.5 leaves dst a weight of 0.75.
      float k = std::min(opacity, 1.0f);
      addWeighted(sum, premultiply(*to), 1.0f - above.a * k);
      addWeighted(sum, above, k);
      *to = straighten(sum);
    }
  }
}

SurfacePtr scaleSmooth(const SDL_Surface* src, int w, int h) {
  SurfacePtr out = makeSurface(w, h);
  // A missing or empty source gives a blank picture of the requested size, not nullptr.
  if (!out || !src || src->w <= 0 || src->h <= 0) return out;
  auto across = filterTaps(src->w, w), down = filterTaps(src->h, h);
  // Columns are filtered first, then rows, which costs far fewer reads than a two-dimensional
  // filter. Floats in between avoid rounding twice.
  std::vector<Premultiplied> wide(size_t(w) * src->h);
  for (int y = 0; y < src->h; ++y) {
    const Uint32* from = pixelRow(src, y);
    for (int x = 0; x < w; ++x) {
      Premultiplied sum;
      for (const Tap& t : across[x]) addWeighted(sum, premultiply(from[t.index]), t.weight);
      wide[size_t(y) * w + x] = sum;
    }
  }
  for (int y = 0; y < h; ++y) {
    Uint32* to = pixelRow(out.get(), y);
    for (int x = 0; x < w; ++x) {
      Premultiplied sum;
      for (const Tap& t : down[y]) addWeighted(sum, wide[size_t(t.index) * w + x], t.weight);
      to[x] = straighten(sum);
    }
  }
  return out;
}

// src must not be null. Each output pixel is traced back into the source, so the result has no
// holes.
SurfacePtr turnSmooth(const SDL_Surface* src, double clockwiseDeg) {
  const double rad = clockwiseDeg * 3.14159265358979323846 / 180.0;
  const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
  // The box of the turned corners: 100x50 at 45 degrees needs 106.07, rounded up to 107 on both
  // sides.
  int w = static_cast<int>(std::ceil(std::fabs(src->w * c) + std::fabs(src->h * s)));
  int h = static_cast<int>(std::ceil(std::fabs(src->w * s) + std::fabs(src->h * c)));
  SurfacePtr out = makeSurface(w, h);
  if (!out) return nullptr;
  auto at = [&](int x, int y) {
    // Neighbours outside the source count as transparent, which softens the turned edges.
    if (x < 0 || y < 0 || x >= src->w || y >= src->h) return Premultiplied{};
    return premultiply(pixelRow(src, y)[x]);
  };
  for (int y = 0; y < h; ++y) {
    Uint32* row = pixelRow(out.get(), y);
    for (int x = 0; x < w; ++x) {
      // Screen y runs down, so turning a source point clockwise by the angle lands it here.
      float dx = x + 0.5f - w * 0.5f, dy = y + 0.5f - h * 0.5f;
      // The inverse turn: at 90 degrees, an output pixel 10 right of the centre reads 10 above it
      // in the source. The last 0.5 converts a position to a pixel index.
      float sx = dx * c + dy * s + src->w * 0.5f - 0.5f, sy = -dx * s + dy * c + src->h * 0.5f - 0.5f;
      // floor is needed because a cast rounds -0.3 to 0 instead of -1, which would make the
      // fractions negative.
      int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      float fx = sx - x0, fy = sy - y0;
      Premultiplied sum;
      addWeighted(sum, at(x0, y0), (1 - fx) * (1 - fy));
      addWeighted(sum, at(x0 + 1, y0), fx * (1 - fy));
      addWeighted(sum, at(x0, y0 + 1), (1 - fx) * fy);
      addWeighted(sum, at(x0 + 1, y0 + 1), fx * fy);
      row[x] = straighten(sum);
    }
  }
  return out;
}

}  // namespace engine
