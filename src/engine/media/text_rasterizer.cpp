/*
 * Measures and draws blocks of text through SDL_ttf, choosing a font for each character from a
 * FontChain. Text is cleaned, split at newlines, wrapped, and shaped into lines of single-font
 * runs, and layout then places the baselines. measure and render both start from that layout, so
 * the reported size matches the drawn one. renderEmoji is a separate path that yields one picture
 * at a given height. Everything hangs off a single instance, made on first use and dropped by
 * shutdown.
 */
#include "engine/media/text_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/media/browser_emoji.h"
#include "engine/media/font_chain.h"
#include "engine/media/utf8.h"

namespace engine {
namespace {

struct Range {
  char32_t lo, hi;
};

bool inRanges(char32_t cp, const Range* ranges, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (cp >= ranges[i].lo && cp <= ranges[i].hi) return true;
  return false;
}

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;

// Characters that only modify the one before: accents, selectors, keycaps, skin tones, flag tags.
// They stay in the same font run and are never split from it by wrapping.
bool joinsPrevious(char32_t cp, char32_t previous) {
  // A thumbs-up followed by a skin tone stays together because the tone is in this table. After a
  // zero-width joiner any character joins, which holds family emoji and similar sequences
  // together.
  static const Range kModifiers[] = {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},   {0x200D, 0x200D},
                                     {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}};
  return previous == kZeroWidthJoiner || inRanges(cp, kModifiers, std::size(kModifiers));
}

// Characters with no picture of their own. hasGlyph and renderEmoji accept them without asking a
// font, so a selector or joiner cannot make a text count as undrawable.
bool isInvisible(char32_t cp) {
  static const Range kInvisible[] = {{0x200B, 0x200F}, {0x2060, 0x2064},   {0xFE00, 0xFE0F},
                                     {0xFEFF, 0xFEFF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};
  return inRanges(cp, kInvisible, std::size(kInvisible));
}

// Characters that show as emoji unless followed by the text selector (Unicode's Emoji_Presentation).
bool showsAsEmoji(char32_t cp) {
  static const Range kEmojiByDefault[] = {
      {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
      {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
      {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
      {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
      {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
      {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
      {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
      {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
      {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1FAFF},
  };
  return inRanges(cp, kEmojiByDefault, std::size(kEmojiByDefault));
}

// A selector right after the character overrides the table: U+2764 is not listed, but followed by
// U+FE0F it asks for emoji, while U+231A followed by U+FE0E asks for text. At the end of the text
// next is 0, so the table decides.
bool prefersEmoji(const std::u32string& text, size_t i) {
  char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
  if (next == kEmojiSelector) return true;
  if (next == kTextSelector) return false;
  return showsAsEmoji(text[i]);
}

// Decoded text with bad bytes replaced, tabs as spaces, other control characters dropped, and cut to
// the longest text drawn.
std::u32string cleanText(const std::string& utf8Text) {
  std::u32string out;
  for (char32_t cp : utf8::decode(utf8Text)) {
    if (cp == U'\t') cp = U' ';
    // Newlines survive because layout splits on them. Carriage returns are dropped, so a "\r\n"
    // ending makes one break.
    bool control = (cp < 0x20 && cp != U'\n') || (cp >= 0x7F && cp <= 0x9F);
    if (!control) out.push_back(cp);
  }
  // The limit counts code points, not bytes.
  if (out.size() > kMaxTextLength) {
    log::errorOnce("text of " + std::to_string(out.size()) + " characters cut to " + std::to_string(kMaxTextLength) +
                   ": \"" + utf8::encode(out.substr(0, 40)) + "...\"");
    out.resize(kMaxTextLength);
  }
  return out;
}

// Returns at least one part, and neighbouring separators give empty parts: "a  b" split on spaces
// is "a", "", "b". Blank lines therefore survive as empty paragraphs.
std::vector<std::u32string> splitOn(const std::u32string& text, char32_t separator) {
  std::vector<std::u32string> parts(1);
  for (char32_t cp : text) {
    if (cp == separator)
      parts.emplace_back();
    else
      parts.back().push_back(cp);
  }
  return parts;
}

// A stretch of one line drawn with one font.
struct Run {
  int face = -1;
  std::string utf8;
  // Pixels at the drawn size, with emoji already scaled. descent is positive below the baseline,
  // the opposite of SDL_ttf's sign.
  int width = 0, ascent = 0, descent = 0;
};

// Width is the sum of the runs; ascent and descent are the largest among them and the text font's.
struct Line {
  std::vector<Run> runs;
  int width = 0, ascent = 0, descent = 0;
};

// Turns text into measured lines for one weight and size. It holds only a reference to the chain,
// which must outlive it.
class Typesetter {
 public:
  Typesetter(FontChain& chain, bool bold, int pixelSize) : chain_(chain), bold_(bold), pixelSize_(pixelSize) {}

  // Brings emoji from their strike size to the text size: text at half of kEmojiStrike scales them
  // by 0.5.
  float emojiScale() const { return float(pixelSize_) / FontChain::kEmojiStrike; }
  TTF_Font* font(int face) { return chain_.font(face, bold_, pixelSize_); }

  Line shape(const std::u32string& text) {
    Line line;
    // Starting from the text font's metrics gives an empty line its normal height.
    TTF_Font* primary = font(chain_.textFace());
    if (primary) {
      line.ascent = TTF_FontAscent(primary);
      line.descent = -TTF_FontDescent(primary);
    }
    std::u32string pending;
    int pendingFace = -1;
    for (size_t i = 0; i < text.size(); ++i) {
      // A joining character takes over the pending font without a lookup, since a skin tone or
      // accent drawn from another font could not combine with its base. At the start of a line
      // there is no pending font, so it is looked up like any other.
      int face = pendingFace >= 0 && joinsPrevious(text[i], i ? text[i - 1] : 0) ? pendingFace : faceFor(text, i);
      if (face != pendingFace && !pending.empty()) {
        addRun(line, pendingFace, pending);
        pending.clear();
      }
      pendingFace = face;
      pending.push_back(text[i]);
    }
    if (!pending.empty()) addRun(line, pendingFace, pending);
    return line;
  }

  // Greedy word wrap on spaces; a word wider than the line is broken between characters.
  std::vector<std::u32string> wrap(const std::u32string& paragraph, int maxWidth) {
    // Without a positive width the paragraph stays on one line.
    if (maxWidth <= 0) return {paragraph};
    std::vector<std::u32string> lines;
    std::u32string current;
    for (const std::u32string& word : splitOn(paragraph, U' ')) {
      std::u32string candidate = current.empty() ? word : current + U' ' + word;
      // The whole candidate is shaped again for each word, so spaces, kerning and font changes
      // count in its width.
      if (fits(candidate, maxWidth)) {
        current = candidate;
        continue;
      }
      if (!current.empty()) lines.push_back(current);
      current = breakLongWord(word, maxWidth, lines);
    }
    // Pushed even when empty, so a blank paragraph still takes up a line and layout has a first
    // and last line to read.
    lines.push_back(current);
    return lines;
  }

 private:
  int faceFor(const std::u32string& text, size_t i) {
    int face = chain_.faceFor(text[i], prefersEmoji(text, i));
    return face >= 0 ? face : chain_.textFace();  // nobody has it: the UI font's missing-glyph box
  }

  void addRun(Line& line, int face, const std::u32string& text) {
    TTF_Font* f = font(face);
    // A run whose font cannot be had is left out and takes no width.
    if (!f) return;
    Run run{face, utf8::encode(text)};
    int w = 0, h = 0;
    TTF_SizeUTF8(f, run.utf8.c_str(), &w, &h);
    // Emoji metrics are scaled before they are stored. render later scales the picture to
    // run.width, so measuring and drawing agree.
    float scale = chain_.isEmojiFace(face) ? emojiScale() : 1.0f;
    run.width = int(std::lround(w * scale));
    run.ascent = int(std::lround(TTF_FontAscent(f) * scale));
    run.descent = int(std::lround(-TTF_FontDescent(f) * scale));
    line.width += run.width;
    line.ascent = std::max(line.ascent, run.ascent);
    line.descent = std::max(line.descent, run.descent);
    line.runs.push_back(std::move(run));
  }

  bool fits(const std::u32string& text, int maxWidth) { return shape(text).width <= maxWidth; }

  // Pushes every full-width piece of word onto lines and returns the last piece, which may share its line.
  std::u32string breakLongWord(std::u32string word, int maxWidth, std::vector<std::u32string>& lines) {
    // Each pass removes at least one cluster, so the loop ends.
    while (!fits(word, maxWidth)) {
      std::vector<size_t> cuts;  // positions where a character cluster ends
      for (size_t k = 1; k < word.size(); ++k)
        if (!joinsPrevious(word[k], word[k - 1])) cuts.push_back(k);
      // A single cluster wider than the line cannot be divided and is returned as it is.
      if (cuts.empty()) break;
      // Binary search for the last cut that fits, with hi kept at a cut that does not fit or past
      // the end. Ten characters of 10 pixels at width 35 have cuts 1 to 9; trying 5, 3 and 4
      // settles on 3, so pieces of 3, 3 and 3 are pushed and 1 is left.
      size_t lo = 0, hi = cuts.size();  // the first cut always stays, even if too wide
      while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        (fits(word.substr(0, cuts[mid]), maxWidth) ? lo : hi) = mid;
      }
      lines.push_back(word.substr(0, cuts[lo]));
      word.erase(0, cuts[lo]);
    }
    return word;
  }

  FontChain& chain_;
  bool bold_;
  int pixelSize_;
};

// The block is as wide as its widest line, not the wrap width, so the offset is not negative: a
// 60-pixel line centred in 100 starts at 20.
int alignedX(HAlign align, int blockWidth, int lineWidth) {
  if (align == HAlign::Left) return 0;
  if (align == HAlign::Right) return blockWidth - lineWidth;
  return (blockWidth - lineWidth) / 2;
}

// The one holder shared by instance and shutdown, created on first use.
std::unique_ptr<TextRasterizer>& theRasterizer() {
  static std::unique_ptr<TextRasterizer> rasterizer;
  return rasterizer;
}

}  // namespace

// baselines[i] belongs to lines[i] and counts pixels down from the top of the block. pixelSize is
// the rounded size, which render must reuse to get the same fonts.
struct TextRasterizer::Layout {
  std::vector<Line> lines;
  std::vector<int> baselines;
  TextSize size;
  int pixelSize = 0;
};

TextRasterizer& TextRasterizer::instance() {
  auto& rasterizer = theRasterizer();
  if (!rasterizer) rasterizer.reset(new TextRasterizer());
  return *rasterizer;
}

// References obtained from instance() dangle after this call; the next instance() builds a new
// rasterizer.
void TextRasterizer::shutdown() { theRasterizer().reset(); }

TextRasterizer::TextRasterizer() {
  // If this fails the object still exists without a chain, and layout and hasGlyph check for that.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) {
    log::errorOnce(std::string("fonts: cannot start the font engine: ") + TTF_GetError());
    return;
  }
  chain_ = std::make_unique<FontChain>();
}

TextRasterizer::~TextRasterizer() {
  // The fonts must be closed while SDL_ttf is still running. Left to member destruction, the chain
  // would go only after TTF_Quit.
  chain_.reset();
  if (ttfReady_) TTF_Quit();
}

TextRasterizer::Layout TextRasterizer::layout(const TextRequest& request) {
  Layout layout;
  layout.pixelSize = int(std::lround(request.pixelSize));
  std::u32string text = cleanText(request.utf8);
  // Returning here leaves no lines, so the front() and back() calls below need this check. A size
  // such as 0.4 rounds to 0 and ends here too.
  if (text.empty() || layout.pixelSize < 1 || !chain_ || !chain_->hasTextFace()) return layout;

  Typesetter typesetter(*chain_, request.bold, layout.pixelSize);
  for (const std::u32string& paragraph : splitOn(text, U'\n'))
    for (const std::u32string& line : typesetter.wrap(paragraph, request.wrapWidthPx))
      layout.lines.push_back(typesetter.shape(line));

  int lineSkip = TTF_FontLineSkip(typesetter.font(chain_->textFace()));
  float spacing = std::max(request.lineSpacing, 0.0f);
  int baseline = layout.lines.front().ascent;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    if (i > 0) {
      // The pitch grows when tall emoji need more room than the font's line skip. With a skip of
      // 24, a previous descent of 6 and an ascent of 22 it is 28, and a spacing of 1.5 moves the
      // baseline by 42.
      int pitch = std::max(lineSkip, layout.lines[i - 1].descent + layout.lines[i].ascent);
      baseline += int(std::lround(pitch * spacing));
    }
    layout.baselines.push_back(baseline);
    layout.size.w = std::max(layout.size.w, layout.lines[i].width);
  }
  layout.size.h = std::max(0, baseline + layout.lines.back().descent);
  layout.size.lines = int(layout.lines.size());
  return layout;
}

TextSize TextRasterizer::measure(const TextRequest& request) { return layout(request).size; }

SurfacePtr TextRasterizer::render(const TextRequest& request) {
  Layout layout = this->layout(request);
  SurfacePtr block = makeSurface(layout.size.w, layout.size.h);
  // A block exists only when layout got past its early return, which requires chain_, so the
  // dereference below relies on this check.
  if (!block) return nullptr;
  Typesetter typesetter(*chain_, request.bold, layout.pixelSize);
  // The ink is opaque because the colour's alpha is applied once, as opacity in blendOver, which
  // also fades emoji.
  SDL_Color ink{request.color.r8(), request.color.g8(), request.color.b8(), 255};
  SDL_Color emojiInk{255, 255, 255, 255};  // colour glyphs keep their own colours
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const Line& line = layout.lines[i];
    int x = alignedX(request.align, layout.size.w, line.width);
    for (const Run& run : line.runs) {
      bool emoji = chain_->isEmojiFace(run.face);
      SurfacePtr piece =
          toArgb(TTF_RenderUTF8_Blended(typesetter.font(run.face), run.utf8.c_str(), emoji ? emojiInk : ink));
      if (piece && emoji)
        piece = scaleSmooth(piece.get(), run.width, int(std::lround(piece->h * typesetter.emojiScale())));
      // Subtracting the run's own ascent puts all fonts of a line on one baseline. If a piece
      // could not be drawn, blendOver does nothing and its width stays as a gap.
      blendOver(block.get(), piece.get(), x, layout.baselines[i] - run.ascent, request.color.a);
      x += run.width;
    }
  }
  return block;
}

// Passes false, so a glyph in any font the chain offers is enough, without preferring emoji.
bool TextRasterizer::hasGlyph(char32_t codepoint) {
  if (isInvisible(codepoint)) return true;
  return chain_ && chain_->faceFor(codepoint, false) >= 0;
}

SurfacePtr TextRasterizer::renderEmoji(const std::string& utf8Text, int pixelSize) {
  std::u32string text = cleanText(utf8Text);
#ifdef __EMSCRIPTEN__
  // In the browser the fonts are not consulted, so the checks below do not apply.
  return drawEmojiInBrowser(utf8::encode(text), pixelSize);
#else
  if (!chain_ || chain_->emojiFace() < 0 || text.empty() || pixelSize < 1) return nullptr;
  for (size_t i = 0; i < text.size(); ++i) {
    // Each visible character must come from the emoji font. Otherwise nullptr lets the caller show
    // its own placeholder instead of a partly wrong picture.
    if (isInvisible(text[i]) || chain_->faceFor(text[i], true) == chain_->emojiFace()) continue;
    log::errorOnce("emoji '" + utf8::encode(text) + "': the emoji font has no picture for it");
    return nullptr;
  }
  TTF_Font* font = chain_->font(chain_->emojiFace(), false, pixelSize);
  SurfacePtr picture = toArgb(TTF_RenderUTF8_Blended(font, utf8::encode(text).c_str(), {255, 255, 255, 255}));
  if (!picture || picture->h <= 0) return nullptr;
  // The height becomes pixelSize and the width follows: a 136x128 picture at 64 becomes 68x64. At
  // least one pixel stays, since scaleSmooth cannot make an empty surface.
  int width = std::max(1, int(std::lround(float(picture->w) * pixelSize / picture->h)));
  return scaleSmooth(picture.get(), width, pixelSize);
#endif
}

}  // namespace engine
