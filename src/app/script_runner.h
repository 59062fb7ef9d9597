#pragma once
// Plays a test script as a player's hand would: real hit-testing, real frames, real timers.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace app {

// Exit codes: 0 every expectation held, 1 one failed, 2 the script could not be read.
// setupAgain prepares a new start on the same data folder (the script's `reboot` step).
int runScript(engine::App& app, const std::string& path, const std::string& screenshotOut,
              const std::function<void()>& setupAgain);
// Options a script asks for on its first line: "#! --lang es --country in".
std::vector<std::string> scriptOptions(const std::string& path);

}  // namespace app
