#pragma once
// How the phone is being held, read from the accelerometer.
#include "engine/input.h"

namespace framework {

// The phone is upside down when gravity pulls towards the top of the screen (portrait turned half round).
inline bool phoneUpsideDown() { return engine::Input::get().acceleration().y > 0.5f; }

}  // namespace framework
