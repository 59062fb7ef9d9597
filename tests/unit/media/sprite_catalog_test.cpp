/*
 * Checks the sprite catalogue and the drawing of its entries. The catalogue half loads JSON
 * fixtures and looks at the parsed definitions, the error lines and what happens when two files
 * define one name. The drawing half passes definitions found in a loaded catalogue to
 * rasterizeSprite and samples single pixels of the surface, through the helpers that read a pixel
 * as ARGB. Logging is process-wide, so tests that silence or capture it switch it back at the end.
 */
#include "engine/media/sprite_catalog.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "pixels.h"

using engine::SpriteCatalog;
using engine::SpriteDef;
using namespace media_test;

namespace {

const std::string kFixtures = std::string(NOGGLE_TEST_DIR) + "/unit/media/fixtures/";

// Loads a fixture that must be free of mistakes. It uses EXPECT and not ASSERT because ASSERT
// returns without a value, which a function with a result cannot do.
SpriteCatalog loaded(const std::string& file) {
  SpriteCatalog catalog;
  std::vector<std::string> errors;
  EXPECT_TRUE(catalog.load(kFixtures + file, errors));
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  return catalog;
}

bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(SpriteCatalog, ReadsEveryKindOfSprite) {
  SpriteCatalog catalog = loaded("sprites.json");
  // Names come back in alphabetical order.
  EXPECT_EQ(catalog.names(), (std::vector<std::string>{"broken", "cat", "dot", "halves", "panel", "shield", "sun"}));

  const SpriteDef* sun = catalog.find("sun");
  ASSERT_TRUE(sun);
  EXPECT_EQ(sun->kind, SpriteDef::Kind::Svg);
  EXPECT_EQ(sun->source, kFixtures + "pictures/sun.svg");
  EXPECT_EQ(sun->width, 300);

  const SpriteDef* cat = catalog.find("cat");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->kind, SpriteDef::Kind::Emoji);
  EXPECT_EQ(cat->source, "🐱");

  const SpriteDef* panel = catalog.find("panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->kind, SpriteDef::Kind::Shape);
  EXPECT_EQ(panel->source, "roundrect");
  EXPECT_EQ(panel->radius, 40);
  EXPECT_EQ(panel->strokeWidth, 4);
  EXPECT_EQ(panel->fill, (engine::Color{1, 1, 1, 1}));
  // The a8 and r8 forms give a channel as 0 to 255, so the stroke is black at 34 of 255: faint,
  // but not invisible.
  EXPECT_EQ(panel->stroke.a8(), 0x22);
  EXPECT_EQ(panel->stroke.r8(), 0);
  EXPECT_EQ(panel->height, 600);

  // A fully transparent fill is a valid definition; the shape test below relies on it to draw
  // nothing.
  EXPECT_EQ(catalog.find("shield")->fill.a8(), 0);
  EXPECT_EQ(catalog.find("nope"), nullptr);
  catalog.clear();
  EXPECT_TRUE(catalog.names().empty());
}

TEST(SpriteCatalog, ReportsEachMistakeWithFileSpriteAndField) {
  SpriteCatalog catalog;
  std::vector<std::string> errors;
  EXPECT_FALSE(catalog.load(kFixtures + "mistakes.json", errors));
  std::string file = kFixtures + "mistakes.json: ";
  const char* expected[] = {
      "sprite 'lost': png: no such file",
      "sprite 'badColour': fill: \"#12345\" is not a colour",
      "sprite 'twoSources': png: a sprite takes exactly one source, but it also has 'svg'",
      "sprite 'hexagon': shape: unknown shape 'hexagon'",
      "sprite 'flat': size: needs two positive numbers",
      "sprite 'noSize': size: missing",
      "sprite 'typo': colour: unknown field",
      "sprite 'strokedSvg': stroke: only shape sprites",
      "sprite 'nothing': source: needs one of svg, png, emoji, shape",
      "sprite 'twice': name: defined more than once",
  };
  // One load has to report all the mistakes, not stop at the first.
  for (const char* part : expected) EXPECT_TRUE(anyLineHas(errors, file + part)) << part;
  // The exact count also catches an extra line, such as a second complaint about the same sprite.
  EXPECT_EQ(errors.size(), std::size(expected));
  // A failed load still keeps the good entries, and a name defined twice stays in the list once.
  EXPECT_EQ(catalog.names(), (std::vector<std::string>{"fine", "twice"}));
}

TEST(SpriteCatalog, ReportsUnreadableFiles) {
  struct Case {
    std::string file, contents, expected;
  } cases[] = {
      {"absent.json", "", "absent.json: cannot read"},
      {"garbled.json", "{ \"sprites\": { ", "garbled.json: line 1, column 16: syntax error"},
      {"empty.json", "{}", "empty.json: sprites: missing"},
      {"extra.json", "{\"sprites\": {}, \"sprite\": 1}", "extra.json: sprite: unknown field"},
  };
  // The garbled text is 15 characters long and ends inside an open object, so the error is placed
  // at column 16, just past the end.
  std::string dir = testing::TempDir();
  for (const Case& c : cases) {
    // The absent case has no contents and writes no file, so the load meets a path with nothing
    // there.
    if (!c.contents.empty()) {
      SDL_RWops* out = SDL_RWFromFile((dir + c.file).c_str(), "wb");
      SDL_RWwrite(out, c.contents.data(), 1, c.contents.size());
      SDL_RWclose(out);
    }
    SpriteCatalog catalog;
    std::vector<std::string> errors;
    EXPECT_FALSE(catalog.load(dir + c.file, errors));
    ASSERT_EQ(errors.size(), 1u) << c.file;
    EXPECT_NE(errors[0].find(dir + c.expected), std::string::npos) << errors[0];
  }
}

TEST(SpriteCatalog, FirstLoadedCatalogueWins) {
  SpriteCatalog catalog;
  std::vector<std::string> errors;
  ASSERT_TRUE(catalog.load(kFixtures + "sprites.json", errors));
  ASSERT_TRUE(catalog.load(kFixtures + "second.json", errors));
  // Both files may define the same name: the earlier one stays and no error is added, unlike a
  // repeat inside one file.
  EXPECT_EQ(catalog.find("dot")->source, "circle");
  ASSERT_TRUE(catalog.find("star"));  // new names still come in
  EXPECT_TRUE(errors.empty());
}

TEST(RasterizeSprite, GivesExactlyTheAskedSize) {
  SpriteCatalog catalog = loaded("sprites.json");
  engine::log::setQuiet(true);
  // The sizes include a single pixel and both wide and tall boxes, so a picture that only kept its
  // own proportions would miss them.
  struct Size {
    int w, h;
  } sizes[] = {{1, 1}, {64, 64}, {150, 75}, {33, 120}};
  for (const std::string& name : catalog.names())
    for (const Size& size : sizes) {
      engine::SurfacePtr picture = engine::rasterizeSprite(*catalog.find(name), size.w, size.h);
      ASSERT_TRUE(picture) << name;
      EXPECT_EQ(picture->w, size.w) << name;
      EXPECT_EQ(picture->h, size.h) << name;
      // The pixel helpers read 32-bit values with alpha in the top byte, so another format would
      // make every colour check here meaningless.
      EXPECT_EQ(picture->format->format, SDL_PIXELFORMAT_ARGB8888) << name;
    }
  engine::log::setQuiet(false);
  // A side of zero yields no surface at all.
  EXPECT_FALSE(engine::rasterizeSprite(*catalog.find("dot"), 0, 10));
}

TEST(RasterizeSprite, PicturesKeepTheirArtAtAnySize) {
  SpriteCatalog catalog = loaded("sprites.json");
  for (int side : {40, 240}) {
    engine::SurfacePtr sun = engine::rasterizeSprite(*catalog.find("sun"), side, side);
    Uint32 centre = pixelAt(sun.get(), side / 2, side / 2);
    // Read as alpha, red, green, blue: FF is opaque, then FF, D2 and 3F. Both sizes must give
    // exactly this colour.
    EXPECT_EQ(centre, 0xFFFFD23Fu) << side;
    EXPECT_EQ(alphaOf(pixelAt(sun.get(), 1, side / 2 - side / 4)), 0) << side;  // between the rays
    saveSample(sun.get(), "sprite-sun-" + std::to_string(side));
  }
  engine::SurfacePtr halves = engine::rasterizeSprite(*catalog.find("halves"), 200, 50);
  // The picture is stretched to a 200 by 50 box. Sampling 10 pixels in from either side shows that
  // each half still lies on its own side.
  EXPECT_EQ(pixelAt(halves.get(), 10, 25), 0xFFE03030u);
  EXPECT_EQ(pixelAt(halves.get(), 190, 25), 0xFF3050E0u);

  engine::SurfacePtr cat = engine::rasterizeSprite(*catalog.find("cat"), 120, 60);
  EXPECT_GT(colourfulPixels(cat.get()), 300);
  // Fitted to a height of 60 and centred in 120, a square emoji covers about x 30 to 90, so x 5
  // must be empty.
  EXPECT_EQ(alphaOf(pixelAt(cat.get(), 5, 30)), 0);  // fitted to the height and centred
  saveSample(cat.get(), "sprite-cat-wide");
}

TEST(RasterizeSprite, ShapesAreFilledStrokedAndSmooth) {
  SpriteCatalog catalog = loaded("sprites.json");
  engine::SurfacePtr dot = engine::rasterizeSprite(*catalog.find("dot"), 100, 100);
  EXPECT_EQ(pixelAt(dot.get(), 50, 50), 0xFFFF5A5Fu);
  EXPECT_EQ(alphaOf(pixelAt(dot.get(), 2, 2)), 0);
  int partial = 0;
  // The remainder is non-zero only for alpha 1 to 254, the partly covered pixels. Row 20 cuts a
  // circle of radius 50 near x 10 and x 90, so a smooth edge gives at least one such pixel on each
  // side.
  for (int x = 0; x < 100; ++x) partial += alphaOf(pixelAt(dot.get(), x, 20)) % 255 != 0;
  EXPECT_GE(partial, 2);  // antialiased edge
  saveSample(dot.get(), "sprite-dot");

  engine::SurfacePtr panel = engine::rasterizeSprite(*catalog.find("panel"), 400, 300);
  EXPECT_EQ(alphaOf(pixelAt(panel.get(), 1, 1)), 0);       // rounded corner
  EXPECT_EQ(pixelAt(panel.get(), 200, 150), 0xFFFFFFFFu);  // fill
  Uint32 edge = pixelAt(panel.get(), 200, 0);              // stroke over the fill
  // Black at 34 of 255 over opaque white leaves the alpha at 255 and darkens red to about 221. An
  // alpha below 255 would mean that the stroke had replaced the fill instead of blending with it.
  EXPECT_EQ(alphaOf(edge), 255);
  EXPECT_LT(redOf(edge), 255);
  saveSample(panel.get(), "sprite-panel");

  engine::SurfacePtr shield = engine::rasterizeSprite(*catalog.find("shield"), 30, 30);
  EXPECT_EQ(visiblePixels(shield.get()), 0);
}

TEST(RasterizeSprite, UndecodablePictureBecomesACheckerAndLogsOnce) {
  SpriteCatalog catalog = loaded("sprites.json");
  // Work on a copy, so that renaming it leaves the catalogue's entry alone.
  SpriteDef broken = *catalog.find("broken");
  broken.name = "brokenOnlyHere";  // errors are logged once per process, whichever test saw them first
  std::vector<std::string> logged;
  engine::log::setQuiet(true);
  // The sink writes to a local list and has to be removed before the test ends.
  engine::log::setSink([&](const std::string& line) { logged.push_back(line); });
  engine::SurfacePtr first = engine::rasterizeSprite(broken, 64, 64);
  engine::SurfacePtr second = engine::rasterizeSprite(broken, 64, 64);
  SpriteDef vanished = *catalog.find("sun");  // deleted after the catalogue was read
  vanished.source = kFixtures + "pictures/gone.svg";
  engine::SurfacePtr stillDrawn = engine::rasterizeSprite(vanished, 16, 16);
  engine::log::setSink(nullptr);
  engine::log::setQuiet(false);

  ASSERT_TRUE(first);
  EXPECT_EQ(pixelAt(first.get(), 0, 0), 0xFF808080u);
  EXPECT_EQ(pixelAt(first.get(), 8, 0), 0xFFFF00FFu);
  // Stop here if nothing was logged, since the next line reads the first entry.
  ASSERT_GE(logged.size(), 1u);
  EXPECT_NE(logged[0].find("broken.png: sprite 'brokenOnlyHere'"), std::string::npos) << logged[0];
  EXPECT_EQ(logged.size(), 2u);  // once for the broken PNG however often it is drawn, once for the vanished SVG
  ASSERT_TRUE(stillDrawn);
  EXPECT_EQ(pixelAt(stillDrawn.get(), 0, 0), 0xFF808080u);
}
