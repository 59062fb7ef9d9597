#pragma once
// Plays a test script as a player's hand would: real hit-testing, real frames, real timers.
#include <string>

namespace engine {
class App;
}

namespace app {

// Exit codes: 0 every expectation held, 1 one failed, 2 the script could not be read.
int runScript(engine::App& app, const std::string& path, const std::string& screenshotOut);

}  // namespace app
