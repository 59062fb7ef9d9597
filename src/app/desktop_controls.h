#pragma once
// The desktop stand-ins for a phone's gestures, told in the player's language.
#include "engine/app.h"

namespace app {

// F1 shows the controls in the current language; the first start in a window says so in a short line.
void introduceDesktopControls(engine::App& app);

}  // namespace app
