/*
 * In an Emscripten build, draws an emoji on a browser canvas, crops it to the drawn pixels and
 * scales it to the requested height. The script half writes into a buffer owned by the C++ half
 * and returns both dimensions in one int; the C++ half repacks the bytes into a surface.
 */
#include "engine/media/browser_emoji.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Draws the text on a canvas and copies the drawn part, as RGBA bytes, into out (capacity bytes).
// Returns the part's width * 65536 + height, or 0 when nothing was drawn or it does not fit.
EM_JS(int, drawEmojiOnCanvas, (const char* text, int size, unsigned char* out, int capacity), {
  var canvas = Module.noggleEmojiCanvas || (Module.noggleEmojiCanvas = document.createElement('canvas'));
  canvas.width = size * 2;
  canvas.height = size * 2;
  var g = canvas.getContext('2d', {willReadFrequently: true});
  g.clearRect(0, 0, canvas.width, canvas.height);
  g.font = size + 'px "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", emoji, sans-serif';
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillText(UTF8ToString(text), size, size);
  var all = g.getImageData(0, 0, canvas.width, canvas.height).data;
  var left = canvas.width, right = -1, top = canvas.height, bottom = -1;
  for (var y = 0; y < canvas.height; ++y)
    for (var x = 0; x < canvas.width; ++x)
      if (all[(y * canvas.width + x) * 4 + 3]) {
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
      }
  if (right < 0) return 0;
  var w = right - left + 1, h = bottom - top + 1;
  if (w * h * 4 > capacity) return 0;
  for (var row = 0; row < h; ++row) {
    // Source rows lie canvas.width pixels apart, while the output rows are packed without gaps.
    var from = ((top + row) * canvas.width + left) * 4;
    HEAPU8.set(all.subarray(from, from + w * 4), out + row * w * 4);
  }
  return w * 65536 + h;
});

}  // namespace

SurfacePtr drawEmojiInBrowser(const std::string& utf8, int pixelSize) {
  if (utf8.empty() || pixelSize < 1) return nullptr;
  // The canvas is twice pixelSize on each side, so even a completely covered one fits: 2 * 2 * 4
  // bytes = 16.
  std::vector<unsigned char> rgba(size_t(pixelSize) * pixelSize * 16);
  int drawn = drawEmojiOnCanvas(utf8.c_str(), pixelSize, rgba.data(), int(rgba.size()));
  if (drawn == 0) return nullptr;
  // Undoes the packing: 100 by 120 arrives as 6553720 and splits into 100 and 120.
  int w = drawn / 65536, h = drawn % 65536;
  SurfacePtr part = makeSurface(w, h);
  if (!part) return nullptr;
  for (int y = 0; y < h; ++y) {
    // Rows are found through pitch because a surface may pad them beyond w * 4 bytes.
    auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(part->pixels) + y * part->pitch);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &rgba[(size_t(y) * w + x) * 4];
      row[x] = Uint32(p[3]) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
    }
  }
  // Keeps the proportions: a 100 by 120 part at pixelSize 60 becomes 50 wide. A very thin part
  // still gets one pixel.
  int width = std::max(1, int(std::lround(float(w) * pixelSize / h)));
  return scaleSmooth(part.get(), width, pixelSize);
}

}  // namespace engine
#endif
