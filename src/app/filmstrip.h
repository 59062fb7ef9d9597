#pragma once
#include <functional>

#include "app/options.h"

namespace engine {
class App;
}

namespace app {

// Renders o.stripFrames frames of level o.level, o.stripEvery seconds apart from o.stripFrom seconds after the
// level opens, side by side with their time under each; with o.script the frames are taken while it plays.
// setupAgain is the script's `reboot`. Exit codes as the script runner's: 1 also when the picture is not written.
int drawFilmstrip(engine::App& app, const Options& o, const std::function<void()>& setupAgain);

}  // namespace app
