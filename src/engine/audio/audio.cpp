/*
 * Opens and closes the one mixer device that all sources share. The flag makes repeated open() or
 * close() calls harmless, and the counter tells a source when the device it prepared its samples
 * for has been replaced.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough for the music plus the quick effects of a busy level overlapping.
constexpr int kMixingChannels = 16;

bool deviceOpen = false;
// Never reset by close(), so samples made under count 1 no longer match once a reopened device
// makes it 2.
unsigned openings = 0;

void reportNoDevice(const std::string& what) {
  log::error("audio: " + what + " (" + SDL_GetError() + "); the game plays without sound");
}

}  // namespace

bool Audio::open(bool wantDevice) {
  if (!wantDevice) return false;
  if (deviceOpen) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reportNoDevice("no sound system");
    return false;
  }
  if (Mix_OpenAudio(kDeviceFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) != 0) {
    reportNoDevice("cannot open the sound device");
    // Undoes the subsystem start above, so a failed open leaves nothing running.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMixingChannels);
  deviceOpen = true;
  ++openings;
  return true;
}

void Audio::close() {
  if (!deviceOpen) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen = false;
}

bool Audio::available() { return deviceOpen; }

unsigned Audio::deviceGeneration() { return openings; }

}  // namespace engine
