/*
 * A colour value that converts from packed hex and to bytes, so 0xff8000 gives red 1, green about
 * 0.502 and blue 0.
 */
#pragma once
#include <cstdint>

namespace engine {

// Linear RGBA in 0..1, as templates write it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static Color fromHex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  uint8_t r8() const { return to8(r); }
  uint8_t g8() const { return to8(g); }
  uint8_t b8() const { return to8(b); }
  uint8_t a8() const { return to8(a); }
  bool operator==(const Color&) const = default;

 private:
  // Clamping comes before the cast; adding 0.5 rounds to nearest, so 0.5 becomes 128.
  static uint8_t to8(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
};

}  // namespace engine
