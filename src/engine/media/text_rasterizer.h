#pragma once
// Draws the game's text (question lines, answers, buttons) in English and Spanish, with symbols,
// full-width punctuation and colour emoji, through a chain of fallback fonts (see font_chain.h).
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/media/surface.h"

namespace engine {

class FontChain;

enum class HAlign { Left, Center, Right };

// The longest text drawn, in characters: several times the longest question or hint, yet little work for a
// frame. Longer text is cut here (and the content check refuses it), so a runaway text never stalls the game.
constexpr size_t kMaxTextLength = 500;

struct TextRequest {
  std::string utf8;
  float pixelSize = 32;  // em size in pixels
  Color color;
  bool bold = false;
  int wrapWidthPx = 0;  // 0: no wrapping (explicit '\n' still breaks lines)
  HAlign align = HAlign::Center;
  float lineSpacing = 1.0f;
};

struct TextSize {
  int w = 0, h = 0;
  int lines = 0;
};

class TextRasterizer {
 public:
  static TextRasterizer& instance();  // opens the fonts on first use; TTF_Init inside
  static void shutdown();             // closes every font; the next instance() opens them again

  TextSize measure(const TextRequest& request);
  // A surface sized to the text block; nullptr for empty text or when no font could be found.
  SurfacePtr render(const TextRequest& request);
  // Some font in the chain draws this codepoint (invisible joiners and selectors count as drawn).
  bool hasGlyph(char32_t codepoint);
  // The emoji as a colour picture pixelSize tall; nullptr if the emoji font lacks one of its characters.
  SurfacePtr renderEmoji(const std::string& utf8, int pixelSize);

  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

 private:
  TextRasterizer();
  struct Layout;
  Layout layout(const TextRequest& request);

  bool ttfReady_ = false;
  std::unique_ptr<FontChain> chain_;
};

}  // namespace engine
