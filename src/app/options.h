#pragma once
// Command-line options of the noggle program.
#include <optional>
#include <string>

namespace app {

enum class Mode { Play, Script, Shot, Sheet, Strip, Check, Classes, Help };

struct Options {
  Mode mode = Mode::Play;
  std::string script, out, dataDir, content, lang, country, now;
  std::optional<unsigned> seed;
  int level = 1;
  int sheetFirst = 1, sheetLast = 1;
  int width = 1080, height = 1920;
  float after = 1.0f;
  float stripFrom = 0.0f, stripEvery = 0.1f;
  int stripFrames = 8;
  bool testBuild = false, fresh = false, noAudio = false, noVideo = false, sizeGiven = false;
};

// Parses argv; on a bad option returns nullopt and sets error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace app
