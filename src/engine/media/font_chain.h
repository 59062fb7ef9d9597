#pragma once
// The fonts text is drawn with, in the order they are asked for a glyph: a friendly UI face for
// Latin text, broader faces for symbols and arrows, one with the full-width forms, then colour emoji.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

class FontChain {
 public:
  // The colour emoji face is a bitmap font with a single strike; it is opened at that size and scaled.
  static constexpr int kEmojiStrike = 109;

  // Folders searched for the font files, in order: Debian's font folders, unless NOGGLE_FONT_DIRS
  // (a list like PATH) names others, as packaged builds do for the fonts they ship.
  static std::vector<std::string> searchDirs();

  FontChain();  // TTF must already be initialised
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  bool hasTextFace() const { return textFace_ >= 0; }
  // The face whose metrics define a line (the first text face that was found).
  int textFace() const { return textFace_; }
  int emojiFace() const { return emojiFace_; }
  bool isEmojiFace(int face) const { return face == emojiFace_; }

  // The first face that has cp; with preferEmoji the emoji face is asked first. -1 if none has it.
  int faceFor(char32_t cp, bool preferEmoji);

  // Opened on first use and kept until many sizes are open; the emoji face ignores size and bold.
  // nullptr if the face cannot open. Use the font before asking for another one.
  TTF_Font* font(int face, bool bold, int pixelSize);

 private:
  struct Face {
    std::string label;
    std::string regularPath, boldPath;
    bool emoji = false;
    TTF_Font* probe = nullptr;  // any size will do to ask whether a glyph exists
  };
  static constexpr size_t kMaxOpenFonts = 64;
  void closeSizedFonts();
  bool alreadyInChain(const std::string& path) const;
  bool provides(int face, char32_t cp) const;

  std::vector<Face> faces_;
  int textFace_ = -1;
  int emojiFace_ = -1;
  std::map<std::tuple<int, bool, int>, TTF_Font*> opened_;
  std::unordered_map<char32_t, int> textLookups_, emojiLookups_;
};

}  // namespace engine
