#pragma once
// Plays a test script as a player's hand would: real hit-testing, real frames, real timers.
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class App;
}

namespace app {

// What a caller may add to a script's run (the filmstrip watches the frames a script plays).
struct ScriptHooks {
  std::function<void()> beforeSteps;  // once the game has started, before the first line
  std::function<void()> levelOpened;  // after a `level` line opens its level
  std::function<void()> afterFrame;   // after every frame
  bool printEvents = true;            // one JSON event a line on stdout
};

// Exit codes: 0 every expectation held, 1 one failed, 2 the script could not be read.
// setupAgain prepares a new start on the same data folder (the script's `reboot` step).
int runScript(engine::App& app, const std::string& path, const std::string& screenshotOut,
              const std::function<void()>& setupAgain, const ScriptHooks& hooks = {});
// Where a script's target (PATH or X,Y) is on the screen now, in screen pixels with y up. False, with
// why, when no such object is active.
bool screenPoint(const std::string& target, engine::Vec2& screen, std::string& why);
// Options a script asks for on its first line: "#! --lang es --country in".
std::vector<std::string> scriptOptions(const std::string& path);

}  // namespace app
