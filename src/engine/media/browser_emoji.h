#pragma once
// In the browser the page carries no emoji font (the one on the desktop weighs 11 MB): the browser's own
// colour emoji font draws them instead, the ones players of that phone know.
#ifdef __EMSCRIPTEN__
#include <string>

#include "engine/media/surface.h"

namespace engine {

// The emoji as a colour picture pixelSize tall, cut to what was drawn; nullptr if nothing was.
SurfacePtr drawEmojiInBrowser(const std::string& utf8, int pixelSize);

}  // namespace engine
#endif
