/*
 * Turns the command line into one Options value, or into an error text and no value. A single pass
 * over the arguments fills in the fields, and the checks that depend on several options wait until
 * the pass is over, so options may come in any order. When an option is repeated, the last one
 * wins.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

const char* usage() {
  return "Noggle, a trick-puzzle game: 332 brain teasers.\n"
         "usage: noggle [options]\n"
         "  (no mode)                 play in a window\n"
         "  --headless --script FILE  play a test script offscreen, events on stdout\n"
         "  --shot --level N --out FILE.png [--after SECONDS] [--size WxH]\n"
         "  --sheet FIRST LAST --out FILE.png  numbered thumbnails of a range of levels\n"
         "  --strip --level N [--script FILE] --from SECONDS --every SECONDS --frames K --out FILE.png\n"
         "                            K frames of a level side by side, each with its time\n"
         "  --check                   validate every data file\n"
         "  --classes                 every component class a template can use: fields, defaults, methods\n"
         "options: --data-dir DIR --content DIR --lang en|es --country CC --now YYYY-MM-DDTHH:MM:SS\n"
         "         --seed N --test-build --fresh (start from an empty data folder) --no-audio --no-video --out FILE.png\n"
         "         --help\n"
         "Progress is kept in ~/.local/share/Noggle. NOGGLE_GAME_DATA names another folder of game data.\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // Kept apart from the mode until the loop ends, because --script may come after --headless.
  bool headless = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like, even one that starts with dashes, and moves
    // i past it so that the loop does not read it as an option. At the end of the line it sets the
    // error, and the caller only has to return.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.mode = Mode::Help;
    else if (a == "--headless") headless = true;
    else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
    else if (a == "--shot") o.mode = Mode::Shot;
    else if (a == "--check") o.mode = Mode::Check;
    else if (a == "--classes") o.mode = Mode::Classes;
    else if (a == "--strip") o.mode = Mode::Strip;
    else if (a == "--from" || a == "--every") {
      if (!value(v)) return std::nullopt;
      (a == "--from" ? o.stripFrom : o.stripEvery) = static_cast<float>(std::atof(v.c_str()));
    }
    else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // A word that is no number becomes 0 here, which drawFilmstrip refuses with its own message.
      o.stripFrames = std::atoi(v.c_str());
    }
    else if (a == "--sheet") {
      std::string last;
      // The || keeps the order: the first value is the first level, the next one the last.
      if (!value(v) || !value(last)) return std::nullopt;
      o.mode = Mode::Sheet;
      o.sheetFirst = std::atoi(v.c_str());
      o.sheetLast = std::atoi(last.c_str());
    }
    else if (a == "--out") { if (!value(o.out)) return std::nullopt; }
    else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
    else if (a == "--content") { if (!value(o.content)) return std::nullopt; }
    else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
      if (o.lang != "en" && o.lang != "es") { error = "--lang takes en or es"; return std::nullopt; }
    }
    else if (a == "--country") { if (!value(o.country)) return std::nullopt; }
    else if (a == "--now") { if (!value(o.now)) return std::nullopt; }
    else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The seed is optional, so --seed 0 is a real seed and differs from giving none.
      o.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
    }
    else if (a == "--level") {
      if (!value(v)) return std::nullopt;
      o.level = std::atoi(v.c_str());
    }
    else if (a == "--after") {
      if (!value(v)) return std::nullopt;
      o.after = static_cast<float>(std::atof(v.c_str()));
    }
    else if (a == "--size") {
      // Both numbers must be read and be at least 16. A missing value also ends up with this
      // message, which replaces the one set by value().
      if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16) {
        error = "--size takes WxH";
        return std::nullopt;
      }
      o.sizeGiven = true;
    }
    else if (a == "--test-build") o.testBuild = true;
    else if (a == "--fresh") o.fresh = true;
    else if (a == "--no-audio") o.noAudio = true;
    else if (a == "--no-video") o.noVideo = true;
    else { error = "unknown option " + a; return std::nullopt; }
  }
  // --headless matters only when no other mode was chosen: with --shot the mode stays Shot and no
  // script is demanded.
  if (o.mode == Mode::Play && headless) {
    if (o.script.empty()) { error = "--headless needs --script FILE"; return std::nullopt; }
    o.mode = Mode::Script;
  }
  if ((o.mode == Mode::Shot || o.mode == Mode::Sheet || o.mode == Mode::Strip) && o.out.empty()) {
    error = "--shot, --sheet and --strip need --out FILE.png";
    return std::nullopt;
  }
  // A window opens at half the 1080 x 1920 default, in the same 9:16 shape. The other modes keep
  // the full size, and a size from the command line wins in every mode.
  if (o.mode == Mode::Play && !o.sizeGiven) { o.width = 540; o.height = 960; }
  return o;
}

}  // namespace app
