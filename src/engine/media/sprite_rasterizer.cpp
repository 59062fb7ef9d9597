/*
 * Turns a sprite definition into an ARGB8888 picture of the requested pixel size. rasterizeSprite
 * refuses empty sizes and picks a path by kind: SVG and PNG files go through decodeFile and then
 * fitExactly, emoji come from TextRasterizer and are centred, and shapes are computed pixel by
 * pixel from a signed distance. A picture that cannot be decoded ends in decodeFailed, which logs
 * once and hands back the checker instead.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/log.h"
#include "engine/media/file_access.h"
#include "engine/media/sprite_catalog.h"
#include "engine/media/text_rasterizer.h"

namespace engine {
namespace {

// Magenta and grey squares: impossible to mistake for real art, so a broken file is noticed.
SurfacePtr placeholder(int w, int h) {
  SurfacePtr out = makeSurface(w, h);
  if (!out) return out;
  int cell = std::max(4, std::min(w, h) / 8);
  for (int y = 0; y < h; ++y) {
    Uint32* row = pixelRow(out.get(), y);
    for (int x = 0; x < w; ++x) row[x] = ((x / cell + y / cell) % 2) ? 0xFFFF00FF : 0xFF808080;
  }
  return out;
}

// IMG_LoadSizedSVG_RW keeps the drawing's proportions, so its result can differ from w x h on one
// axis, and a PNG arrives at its own size. Both are stretched here, each axis on its own.
SurfacePtr fitExactly(SurfacePtr picture, int w, int h) {
  if (!picture || (picture->w == w && picture->h == h)) return picture;
  return scaleSmooth(picture.get(), w, h);
}

SurfacePtr decodeFailed(const SpriteDef& def, const char* what, int w, int h) {
  log::errorOnce(def.source + ": sprite '" + def.name + "': cannot " + what + ": " + SDL_GetError());
  return placeholder(w, h);
}

// The picture's bytes go through the file layer, so only a regular file of sensible size is decoded.
SurfacePtr decodeFile(const SpriteDef& def, const std::function<SDL_Surface*(SDL_RWops*)>& decode) {
  // The file layer's reason is stored as the SDL error, so decodeFailed can report read and decode
  // failures alike through SDL_GetError.
  std::string why;
  const auto bytes = readWholeFile(def.source, why);
  if (!bytes) {
    SDL_SetError("%s %s", def.source.c_str(), why.c_str());
    return nullptr;
  }
  // The stream reads straight from bytes without copying, so bytes must outlive the decoding. The
  // decode callbacks must leave the stream open, because it is closed here.
  SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  SurfacePtr picture = memory ? toArgb(decode(memory)) : nullptr;
  if (memory) SDL_RWclose(memory);
  return picture;
}

SurfacePtr rasterizeSvg(const SpriteDef& def, int w, int h) {
  SurfacePtr picture = decodeFile(def, [w, h](SDL_RWops* file) { return IMG_LoadSizedSVG_RW(file, w, h); });
  if (!picture) return decodeFailed(def, "draw the SVG", w, h);
  return fitExactly(std::move(picture), w, h);
}

SurfacePtr rasterizePng(const SpriteDef& def, int w, int h) {
  SurfacePtr picture = decodeFile(def, [](SDL_RWops* file) { return IMG_Load_RW(file, 0); });
  if (!picture) return decodeFailed(def, "decode the PNG", w, h);
  return fitExactly(std::move(picture), w, h);
}

SurfacePtr rasterizeEmoji(const SpriteDef& def, int w, int h) {
  SurfacePtr picture = TextRasterizer::instance().renderEmoji(def.source, std::max(w, h));
  if (!picture) return decodeFailed(def, "draw the emoji", w, h);
  // The smaller ratio keeps the proportions: a 120x100 picture in a 100x100 box gives 0.833, so it
  // becomes 100x83 and sits 8 pixels down. The lower clamp matters because makeSurface refuses a
  // zero side.
  float fit = std::min(float(w) / picture->w, float(h) / picture->h);
  int fitW = std::clamp(int(std::lround(picture->w * fit)), 1, w),
      fitH = std::clamp(int(std::lround(picture->h * fit)), 1, h);
  SurfacePtr fitted = scaleSmooth(picture.get(), fitW, fitH);
  SurfacePtr out = makeSurface(w, h);
  blendOver(out.get(), fitted.get(), (w - fitW) / 2, (h - fitH) / 2);
  return out;
}

// Signed distance in pixels from p (relative to the box centre) to the shape's edge; negative inside.
float shapeDistance(const std::string& shape, float px, float py, float halfW, float halfH, float radius) {
  if (shape == "circle") {
    float nx = px / halfW, ny = py / halfH;
    // For a circle this is exact: with radius 50 and a point 60 from the centre, k1 is 1.2 and k2
    // is 0.024, giving 10. At the centre k2 is 0, hence the separate result there.
    float k1 = std::hypot(nx, ny), k2 = std::hypot(nx / halfW, ny / halfH);
    return k2 > 0 ? k1 * (k1 - 1.0f) / k2 : -std::min(halfW, halfH);  // ellipse distance estimate
  }
  // Any name other than circle and roundrect gets square corners. The radius is capped at half the
  // shorter side; beyond that the corner arcs would overlap.
  float r = shape == "roundrect" ? std::min(radius, std::min(halfW, halfH)) : 0.0f;
  float qx = std::fabs(px) - halfW + r, qy = std::fabs(py) - halfH + r;
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Uint32 argb(const Color& c, float coverage) {
  Uint8 a = static_cast<Uint8>(std::lround(std::clamp(c.a * coverage, 0.0f, 1.0f) * 255.0f));
  return a ? (Uint32(a) << 24) | (Uint32(c.r8()) << 16) | (Uint32(c.g8()) << 8) | c.b8() : 0;
}

// The fill covers the whole shape; the stroke is a band just inside the edge, laid over the fill.
SurfacePtr rasterizeShape(const SpriteDef& def, int w, int h) {
  // Radius and stroke follow the smaller ratio, so they stay even when the box is stretched:
  // 800x600 drawn at 400x300 halves a stroke of 4 to 2. Without a native size they count as
  // pixels.
  float scale = def.width > 0 && def.height > 0 ? std::min(w / def.width, h / def.height) : 1.0f;
  float radius = def.radius * scale, stroke = def.strokeWidth * scale;
  SurfacePtr fill = makeSurface(w, h), band = makeSurface(w, h);
  if (!fill || !band) return nullptr;
  for (int y = 0; y < h; ++y) {
    Uint32* fillRow = pixelRow(fill.get(), y);
    Uint32* bandRow = pixelRow(band.get(), y);
    for (int x = 0; x < w; ++x) {
      float d = shapeDistance(def.source, x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f, w / 2.0f, h / 2.0f, radius);
      fillRow[x] = argb(def.fill, coverage(d));
      // Subtracting the shape shrunk by the stroke leaves only the band. With a stroke of 2,
      // distance -1 gives 1 - 0 = 1 and distance -3 gives 1 - 1 = 0.
      if (stroke > 0) bandRow[x] = argb(def.stroke, coverage(d) - coverage(d + stroke));
    }
  }
  if (stroke > 0) blendOver(fill.get(), band.get(), 0, 0);
  return fill;
}

}  // namespace

SurfacePtr rasterizeSprite(const SpriteDef& def, int pixelW, int pixelH) {
  if (pixelW <= 0 || pixelH <= 0) return nullptr;
  switch (def.kind) {
    case SpriteDef::Kind::Svg:
      return rasterizeSvg(def, pixelW, pixelH);
    case SpriteDef::Kind::Png:
      return rasterizePng(def, pixelW, pixelH);
    case SpriteDef::Kind::Emoji:
      return rasterizeEmoji(def, pixelW, pixelH);
    case SpriteDef::Kind::Shape:
      return rasterizeShape(def, pixelW, pixelH);
  }
  // Reached only when kind holds a value outside the enum.
  return placeholder(pixelW, pixelH);
}

}  // namespace engine
