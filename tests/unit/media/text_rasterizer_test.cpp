/*
 * Draws and measures Spanish text, symbols and emoji, then judges the pictures by their pixels and
 * sizes rather than against stored images. The tests go through one shared TextRasterizer, so the
 * quiet flag, log sink and font folders that some of them change have to be put back before they
 * end. The Utf8 test checks the decoder alone, and the last test closes the rasterizer so that its
 * next use opens fonts from another folder.
 */
#include "engine/media/text_rasterizer.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/log.h"
#include "engine/media/utf8.h"
#include "pixels.h"

using engine::HAlign;
using engine::TextRasterizer;
using engine::TextRequest;
using namespace media_test;

namespace {

// A wrapWidth of 0 leaves the text on one line unless it holds newlines. The default colour is
// dark and nearly grey, which lets emoji pixels be told from text pixels by their colour.
TextRequest request(const std::string& text, int wrapWidth = 0) {
  TextRequest r;
  r.utf8 = text;
  r.pixelSize = 32;
  r.color = engine::Color{0.1f, 0.1f, 0.2f, 1};
  r.wrapWidthPx = wrapWidth;
  return r;
}

// Pads to four digits at least and grows when needed: ñ gives U+00F1, the cat U+1F431.
std::string hex(char32_t cp) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(cp));
  return buffer;
}

const char* const kSentence =
    "Toca el animal más pequeño de la imagen, pero cuidado: ¡no todo es lo que parece a primera vista!";

}  // namespace

TEST(TextRasterizer, EveryHardCharacterHasAGlyph) {
  for (char32_t cp : engine::utf8::decode(
           "áéíóúñü¿¡∞？！🐱☀️ÁÉÍÓÚÑÜ→←↑↓✓✗★♥€°×÷…“”«»"))
    EXPECT_TRUE(TextRasterizer::instance().hasGlyph(cp)) << hex(cp) << " would show as a missing-glyph box";
}

TEST(TextRasterizer, HardCharactersRenderVisiblePixels) {
  // The last two samples are sequences: the keycap is a digit followed by two combining code
  // points, and the family is three people held together by joiners.
  const char* samples[] = {"¿Qué pasó?",        "¡Año!", "ü", "∞", "？", "！", "🐱", "☀️", "→ ★ ♥ ✓", "1️⃣",
                           "👨‍👩‍👧"};
  for (const char* text : samples) {
    engine::SurfacePtr picture = TextRasterizer::instance().render(request(text));
    ASSERT_TRUE(picture) << text;
    EXPECT_GT(visiblePixels(picture.get()), 20) << text;
  }
  saveSample(TextRasterizer::instance()
                 .render(request("¿Cuál es el más pequeño? ¡Tócalo! ñ ü ∞ ？！ 🐱☀️"))
                 .get(),
             "text-mixed");
}

TEST(TextRasterizer, EmojiKeepTheirColoursInDarkText) {
  engine::SurfacePtr mixed = TextRasterizer::instance().render(request("Gato 🐱"));
  ASSERT_TRUE(mixed);
  EXPECT_GT(colourfulPixels(mixed.get()), 50);

  engine::SurfacePtr plain = TextRasterizer::instance().render(request("Gato"));
  ASSERT_TRUE(plain);
  // Also proves that the slight blue of the default text colour does not count as colourful, so
  // the pixels counted above come from the emoji.
  EXPECT_EQ(colourfulPixels(plain.get()), 0);

  engine::SurfacePtr alone = TextRasterizer::instance().renderEmoji("🐱", 64);
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->h, 64);
  EXPECT_NEAR(alone->w, 64, 8);  // square-ish
  EXPECT_GT(colourfulPixels(alone.get()), 500);
  saveSample(alone.get(), "emoji-cat");
}

TEST(TextRasterizer, EmojiFontRefusesTextItCannotDraw) {
  engine::log::setQuiet(true);
  // Refusal is an empty pointer, for text outside the emoji font and for no text alike.
  EXPECT_FALSE(TextRasterizer::instance().renderEmoji("abc¿", 64));
  EXPECT_FALSE(TextRasterizer::instance().renderEmoji("", 64));
  engine::log::setQuiet(false);
}

TEST(TextRasterizer, TextTakesTheRequestedColourAndOpacity) {
  TextRequest r = request("Hola");
  r.color = engine::Color{1, 0, 0, 0.5f};
  engine::SurfacePtr picture = TextRasterizer::instance().render(r);
  ASSERT_TRUE(picture);
  // The highest alpha found belongs to the inside of a stroke, where the glyph covers the whole
  // pixel; edge pixels are fainter.
  int strongest = 0;
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x) {
      Uint32 p = pixelAt(picture.get(), x, y);
      if (alphaOf(p) == 0) continue;
      strongest = std::max(strongest, alphaOf(p));
      EXPECT_EQ(redOf(p), 255);  // straight alpha: edges fade out, they do not darken
      EXPECT_EQ(greenOf(p), 0);
    }
  // Opacity 0.5 of 255 is 127.5; the tolerance of 2 leaves room for rounding.
  EXPECT_NEAR(strongest, 128, 2);
}

TEST(TextRasterizer, WrapsALongSentenceWithinTheWidth) {
  for (int width : {200, 320, 600}) {
    TextRequest r = request(kSentence, width);
    engine::TextSize size = TextRasterizer::instance().measure(r);
    EXPECT_GE(size.lines, 2) << width;
    EXPECT_LE(size.w, width) << width;
    engine::SurfacePtr picture = TextRasterizer::instance().render(r);
    ASSERT_TRUE(picture);
    // measure and render have to agree to the pixel, since a layout made from the measured size
    // must fit the picture drawn later.
    EXPECT_EQ(picture->w, size.w);
    EXPECT_EQ(picture->h, size.h);
  }
  TextRequest narrow = request(kSentence, 200);
  narrow.align = HAlign::Left;
  saveSample(TextRasterizer::instance().render(narrow).get(), "text-wrapped-left");

  engine::TextSize oneLine = TextRasterizer::instance().measure(request(kSentence));
  EXPECT_EQ(oneLine.lines, 1);
  // Wider than the largest width tried above, so all three really needed wrapping.
  EXPECT_GT(oneLine.w, 600);
}

TEST(TextRasterizer, BreaksAWordLongerThanTheLine) {
  // None of these has a space to break at, so the break must fall between characters, including
  // emoji that take four bytes each.
  struct Case {
    const char* text;
    int width;
  } cases[] = {{"Supercalifragilisticoespialidoso", 120},
               {"🐱🐶🐭🐹🐰🦊🐻🐼", 70},
               {"？？？？？？？？？？", 60}};
  for (const Case& c : cases) {
    engine::TextSize size = TextRasterizer::instance().measure(request(c.text, c.width));
    EXPECT_GE(size.lines, 2) << c.text;
    EXPECT_LE(size.w, c.width) << c.text;
    // A width of 0 would satisfy the upper limit too, so it is ruled out separately.
    EXPECT_GT(size.w, 0) << c.text;
  }
}

// A runaway question (a hundred thousand characters) is drawn as its first kMaxTextLength, no more.
TEST(TextRasterizer, RunawayTextIsCutToTheLongestTextDrawn) {
  engine::log::setQuiet(true);
  std::string runaway;
  for (int i = 0; i < 12500; ++i) runaway += "¿Dónde? ";  // eight characters each
  // The limit counts code points, not bytes: each repeat is 8 code points but 10 bytes. Cutting
  // after decoding cannot split a character.
  const std::u32string longest = engine::utf8::decode(runaway).substr(0, engine::kMaxTextLength);
  const engine::TextSize cut = TextRasterizer::instance().measure(request(runaway, 900));
  const engine::TextSize expected = TextRasterizer::instance().measure(request(engine::utf8::encode(longest), 900));
  EXPECT_EQ(cut.lines, expected.lines);
  EXPECT_EQ(cut.h, expected.h);
  engine::log::setQuiet(false);
}

TEST(TextRasterizer, NewlinesBreakLinesAndSpacingSpreadsThem) {
  engine::TextSize single = TextRasterizer::instance().measure(request("Uno"));
  engine::TextSize four = TextRasterizer::instance().measure(request("Uno\nDos\n\nCuatro"));
  // The empty line between the two newlines counts: Uno, Dos, an empty one, Cuatro.
  EXPECT_EQ(four.lines, 4);
  EXPECT_GT(four.h, 3 * single.h);
  TextRequest spread = request("Uno\nDos\n\nCuatro");
  spread.lineSpacing = 1.5f;
  EXPECT_GT(TextRasterizer::instance().measure(spread).h, four.h);
}

TEST(TextRasterizer, AlignmentPlacesShortLinesInTheBlock) {
  // Scans column by column from the left within rows top to bottom-1, and returns the full width
  // when those rows are empty.
  auto firstInkColumn = [](const SDL_Surface* s, int top, int bottom) {
    for (int x = 0; x < s->w; ++x)
      for (int y = top; y < bottom; ++y)
        if (alphaOf(pixelAt(s, x, y)) > 0) return x;
    return s->w;
  };
  int leftInk[3] = {};
  HAlign aligns[] = {HAlign::Left, HAlign::Center, HAlign::Right};
  for (int i = 0; i < 3; ++i) {
    TextRequest r = request("Una línea bastante larga\nok");
    r.align = aligns[i];
    engine::SurfacePtr picture = TextRasterizer::instance().render(r);
    ASSERT_TRUE(picture);
    // The lower half holds only the short second line; the 4 extra rows keep clear of anything
    // from the first line that hangs below the middle.
    leftInk[i] = firstInkColumn(picture.get(), picture->h / 2 + 4, picture->h);
  }
  EXPECT_LT(leftInk[0], leftInk[1]);
  EXPECT_LT(leftInk[1], leftInk[2]);
}

TEST(TextRasterizer, TextAnimatedThroughManySizesKeepsDrawing) {
  int previousHeight = 0;
  // That is 71 sizes, with bold and regular taking turns, so fonts must be closed and reopened
  // along the way.
  for (int px = 10; px <= 150; px += 2) {  // more sizes than the font cache keeps open
    TextRequest r = request("¡Hola!");
    r.pixelSize = float(px);
    r.bold = px % 4 == 0;
    engine::SurfacePtr picture = TextRasterizer::instance().render(r);
    ASSERT_TRUE(picture) << px;
    // Height may stay equal between neighbouring sizes but must not shrink, even as the weight
    // changes at each step.
    EXPECT_GE(picture->h, previousHeight) << px;
    previousHeight = picture->h;
  }
}

TEST(TextRasterizer, BoldIsHeavier) {
  TextRequest bold = request("Negrita");
  bold.bold = true;
  EXPECT_GT(visiblePixels(TextRasterizer::instance().render(bold).get()),
            visiblePixels(TextRasterizer::instance().render(request("Negrita")).get()));
}

TEST(TextRasterizer, EmptyOrUnusableRequestsDrawNothing) {
  EXPECT_FALSE(TextRasterizer::instance().render(request("")));
  EXPECT_EQ(TextRasterizer::instance().measure(request("")).lines, 0);
  TextRequest tiny = request("Hola");
  tiny.pixelSize = 0;
  EXPECT_FALSE(TextRasterizer::instance().render(tiny));
}

TEST(TextRasterizer, InvalidUtf8IsDrawnWithReplacements) {
  const char* broken[] = {"abc\xff", "\xc3", "caf\xc3", "\xed\xa0\x80 surrogate", "\xf4\x90\x80\x80", "\xc0\xaf"};
  for (const char* text : broken) {
    engine::SurfacePtr picture = TextRasterizer::instance().render(request(text));
    ASSERT_TRUE(picture) << "bytes of: " << text;
    EXPECT_GT(visiblePixels(picture.get()), 0);
  }
}

// Replacement goes byte by byte, not once per broken sequence. In E2 88 78 the lead byte wants two
// continuation bytes and gets one, so E2 and 88 each become U+FFFD and the x survives.
TEST(Utf8, BadBytesBecomeOneReplacementEach) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"a\xc3\xb1o", U"año"},
      {"\xf0\x9f\x90\xb1", U"🐱"},
      {"a\xff", U"a\uFFFD"},
      {"\xc3", U"\uFFFD"},
      {"\xe2\x88x", U"\uFFFD\uFFFDx"},                    // truncated ∞
      {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate half
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::utf8::decode(c.bytes), c.expected);
    // U+FFFD is itself a valid character, so text that was repaired once passes through encode and
    // decode unchanged.
    EXPECT_EQ(engine::utf8::decode(engine::utf8::encode(c.expected)), c.expected);
  }
}

// Reopens the fonts from other folders, then puts the usual ones back.
TEST(TextRasterizerFonts, MissingFontsFallBackOrDrawNothing) {
  std::vector<std::string> logged;
  engine::log::setQuiet(true);
  // The sink still receives lines while the log is quiet, which the check for the font message
  // relies on. It refers to a local vector, so it has to be removed before the test returns.
  engine::log::setSink([&](const std::string& line) { logged.push_back(line); });

  // Needs the DejaVu fonts installed in this folder. They cover ¿ and ∞ but not the full-width
  // question mark, so each expectation below tells which font answered.
  SDL_setenv("NOGGLE_FONT_DIRS", "/usr/share/fonts/truetype/dejavu", 1);
  // Fonts already open would hide the new folder; after shutdown the next instance() call opens
  // them again.
  TextRasterizer::shutdown();
  EXPECT_TRUE(TextRasterizer::instance().render(request("¿Qué? ∞")));
  EXPECT_FALSE(TextRasterizer::instance().hasGlyph(U'？'));
  EXPECT_FALSE(TextRasterizer::instance().renderEmoji("🐱", 32));
  EXPECT_TRUE(TextRasterizer::instance().render(request("🐱")));  // a missing-glyph box, not a crash

  SDL_setenv("NOGGLE_FONT_DIRS", "/nonexistent-font-folder", 1);
  TextRasterizer::shutdown();
  EXPECT_FALSE(TextRasterizer::instance().render(request("Hola")));
  EXPECT_EQ(TextRasterizer::instance().measure(request("Hola")).lines, 0);
  EXPECT_FALSE(TextRasterizer::instance().hasGlyph(U'a'));

  bool saidNoFont = false;
  for (const std::string& line : logged) saidNoFont = saidNoFont || line.find("no font found") != std::string::npos;
  EXPECT_TRUE(saidNoFont);

  SDL_setenv("NOGGLE_FONT_DIRS", "", 1);
  TextRasterizer::shutdown();
  engine::log::setSink(nullptr);
  engine::log::setQuiet(false);
  // DejaVu alone failed this same check above, so success shows that the usual fonts are back for
  // later tests.
  EXPECT_TRUE(TextRasterizer::instance().hasGlyph(U'？'));
}
