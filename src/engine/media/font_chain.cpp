/*
 * Finds the font files, opens them and decides which face draws a character. The constructor walks
 * a table of faces in order of preference and skips those that are absent or will not open, so a
 * face number counts the faces found, not the table's rows. A face keeps one probe font for asking
 * about glyphs, while text fonts are opened per size and cached. Glyph lookups are remembered too,
 * which works because the chain is fixed after construction.
 */
#include "engine/media/font_chain.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/media/file_access.h"

namespace engine {
namespace {

struct FaceFiles {
  const char* label;
  std::vector<const char*> regular;  // first file found wins
  std::vector<const char*> bold;     // empty: the regular file drawn with synthetic bold
  bool emoji = false;
};

// Andika (fonts-sil-andika) is made for new readers: open shapes, I/l/1 told apart, and the whole
// Latin range with a real bold. The rest only fill in what it lacks.
const std::vector<FaceFiles>& faceFiles() {
  static const std::vector<FaceFiles> files = {
      {"UI", {"Andika-Regular.ttf", "NotoSans-Regular.ttf"}, {"Andika-Bold.ttf", "NotoSans-Bold.ttf"}},
      {"backup text", {"NotoSans-Regular.ttf", "DejaVuSans.ttf"}, {"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf"}},
      {"symbols", {"DejaVuSans.ttf"}, {"DejaVuSans-Bold.ttf"}},
      {"more symbols", {"NotoSansSymbols-Regular.ttf"}, {"NotoSansSymbols-Bold.ttf"}},
      {"pictographs", {"NotoSansSymbols2-Regular.ttf"}, {}},
      {"full-width forms", {"DroidSansFallbackFull.ttf", "NotoSansCJK-Regular.ttc"}, {}},
      {"emoji", {"NotoColorEmoji.ttf"}, {}, true},
  };
  return files;
}

const char* const kDebianFontDirs[] = {
    "/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/noto", "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/droid",  "/usr/share/fonts/opentype/noto",
};

// Separated like PATH on the platform, so Windows drive letters survive.
#ifdef _WIN32
constexpr char kDirSeparator = ';';
#else
constexpr char kDirSeparator = ':';
#endif

// Empty entries are dropped: with ':' as separator, "/a::/b:" gives "/a" and "/b".
std::vector<std::string> splitDirs(const std::string& list) {
  std::vector<std::string> dirs;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(kDirSeparator, start);
    if (end == std::string::npos) end = list.size();
    if (end > start) dirs.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return dirs;
}

// The name outranks the folder: the first name is tried in every folder before the second, so a
// preferred file in the last folder beats a substitute in the first. Returns an empty string when
// nothing is found.
std::string findFile(const std::vector<const char*>& names, const std::vector<std::string>& dirs) {
  for (const char* name : names)
    for (const std::string& dir : dirs) {
      std::string path = dir + "/" + name;
      if (fileExists(path)) return path;
    }
  return {};
}

std::string joined(const std::vector<const char*>& names) {
  std::string out;
  for (const char* name : names) out += (out.empty() ? "" : " or ") + std::string(name);
  return out;
}

}  // namespace

std::vector<std::string> FontChain::searchDirs() {
  const char* fromEnv = SDL_getenv("NOGGLE_FONT_DIRS");
  // A variable that is set but empty counts as unset.
  if (fromEnv && *fromEnv) return splitDirs(fromEnv);
  return {std::begin(kDebianFontDirs), std::end(kDebianFontDirs)};
}

FontChain::FontChain() {
  std::vector<std::string> dirs = searchDirs();
  for (const FaceFiles& files : faceFiles()) {
    Face face{files.label, findFile(files.regular, dirs), findFile(files.bold, dirs), files.emoji};
    if (face.regularPath.empty()) {
      log::errorOnce("fonts: no " + face.label + " font (" + joined(files.regular) + ") in the font folders; " +
                     "text needing it falls back to the other fonts");
      continue;
    }
    // Two rows can end at the same file: without Andika the UI row falls back to
    // NotoSans-Regular.ttf, which the backup row lists first. Scanning it twice would gain
    // nothing.
    if (alreadyInChain(face.regularPath)) continue;
    // The emoji probe is also the font that font() hands out, so its size matters; for the other
    // faces 16 is just a size to ask about glyphs.
    face.probe = TTF_OpenFont(face.regularPath.c_str(), face.emoji ? kEmojiStrike : 16);
    if (!face.probe) {
      log::errorOnce("fonts: " + face.regularPath + ": cannot open: " + TTF_GetError());
      // A face that fails never enters faces_, so provides() can use the probe without testing it
      // for null.
      continue;
    }
    faces_.push_back(face);
    int index = int(faces_.size()) - 1;
    if (face.emoji && emojiFace_ < 0) emojiFace_ = index;
    if (!face.emoji && textFace_ < 0) textFace_ = index;
  }
  if (faces_.empty()) log::errorOnce("fonts: no font found at all; text will not be drawn");
}

// TTF_CloseFont needs SDL_ttf still running, so the chain has to be destroyed before TTF_Quit.
FontChain::~FontChain() {
  closeSizedFonts();
  for (Face& face : faces_) TTF_CloseFont(face.probe);
}

// Ends the life of the fonts handed out by font(), apart from the emoji probe. Null entries are
// remembered failures and have nothing to close.
void FontChain::closeSizedFonts() {
  for (auto& entry : opened_)
    if (entry.second) TTF_CloseFont(entry.second);
  opened_.clear();
}

bool FontChain::alreadyInChain(const std::string& path) const {
  for (const Face& face : faces_)
    if (face.regularPath == path) return true;
  return false;
}

bool FontChain::provides(int face, char32_t cp) const { return TTF_GlyphIsProvided32(faces_[face].probe, cp) != 0; }

int FontChain::faceFor(char32_t cp, bool preferEmoji) {
  // Separate caches, because one character can have two answers: the emoji face when it is
  // preferred, an earlier text face when it is not.
  auto& lookups = preferEmoji ? emojiLookups_ : textLookups_;
  auto known = lookups.find(cp);
  if (known != lookups.end()) return known->second;
  int found = -1;
  if (preferEmoji && emojiFace_ >= 0 && provides(emojiFace_, cp)) found = emojiFace_;
  // The emoji face takes part in this scan as well, so it still serves a character that no face
  // before it has, even without preferEmoji.
  for (int face = 0; found < 0 && face < int(faces_.size()); ++face)
    if (provides(face, cp)) found = face;
  // A result of -1 is stored too, so a character that no face has is searched for only once.
  lookups[cp] = found;
  return found;
}

TTF_Font* FontChain::font(int face, bool bold, int pixelSize) {
  const Face& f = faces_[face];
  if (f.emoji) return f.probe;
  auto key = std::make_tuple(face, bold, pixelSize);
  auto known = opened_.find(key);
  if (known != opened_.end()) return known->second;
  // With 64 entries cached, the next new combination of face, weight and size empties the whole
  // cache, so a pointer from an earlier call may be dead after this one.
  if (opened_.size() >= kMaxOpenFonts) closeSizedFonts();  // text animated through many sizes
  bool ownBold = bold && !f.boldPath.empty();
  TTF_Font* font = TTF_OpenFont((ownBold ? f.boldPath : f.regularPath).c_str(), pixelSize);
  if (!font) log::errorOnce("fonts: " + f.regularPath + ": cannot open at " + std::to_string(pixelSize) + " px");
  if (font && bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A failed open is cached as null and is not retried until the cache is emptied.
  opened_[key] = font;
  return font;
}

}  // namespace engine
