#include "engine/audio/haptics.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::haptics {

#ifdef __EMSCRIPTEN__
// Phones' browsers vibrate for the page (most of them: not Safari, nor a desktop's browser).
bool rumble(int milliseconds) {
  if (milliseconds <= 0) return false;
  return EM_ASM_INT({ return navigator.vibrate && navigator.vibrate($0) ? 1 : 0; }, milliseconds) != 0;
}
#else
namespace {

constexpr float kStrength = 0.6f;

// Kept open while it is in use: closing a haptic device ends its effect at once.
SDL_Haptic* rumbler = nullptr;

SDL_Haptic* findRumbler() {
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (!device) continue;
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) return device;
    SDL_HapticClose(device);
  }
  return nullptr;
}

}  // namespace

bool rumble(int milliseconds) {
  if (milliseconds <= 0) return false;
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
    rumbler = nullptr;  // SDL closed every haptic device when the subsystem went down
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
  }
  if (!rumbler) rumbler = findRumbler();
  if (!rumbler) return false;
  if (SDL_HapticRumblePlay(rumbler, kStrength, static_cast<Uint32>(milliseconds)) == 0) return true;
  SDL_HapticClose(rumbler);  // unplugged or failing: look again next time
  rumbler = nullptr;
  return false;
}
#endif

}  // namespace engine::haptics
