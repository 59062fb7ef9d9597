#pragma once
#include <string>

namespace engine {
class App;
}

namespace app {

// Renders levels first..last after a second of play each, as numbered thumbnails on one PNG.
int drawContactSheet(engine::App& app, int first, int last, const std::string& out);

}  // namespace app
