#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/media/file_access.h"

namespace engine {
namespace {

// The music eases in rather than starting on a click.
constexpr int kLoopFadeInMs = 400;

struct FreeChunk {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct FreeMusic {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// The mixer streams one piece of music at a time; this is the one it was last asked to play.
const Mix_Music* streaming = nullptr;

// Whether the bytes start as an Ogg stream or a WAV file does: the music is only opened with a device.
bool looksLikeMusic(const std::string& bytes) {
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "OggS", 4) == 0) return true;
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
    return true;
  SDL_SetError("not an Ogg or WAV file");
  return false;
}

SDL_RWops* readable(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), int(bytes.size())); }

// Length of the clip in milliseconds, or nullopt when the bytes are not a readable WAV.
std::optional<Uint64> wavLengthMs(const std::string& wav) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(readable(wav), 1, &spec, &samples, &bytes)) return std::nullopt;
  SDL_FreeWAV(samples);
  const Uint64 bytesPerSecond = Uint64(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (bytesPerSecond == 0) return std::nullopt;
  return Uint64(bytes) * 1000 / bytesPerSecond;
}

// A looping clip plays until stopped, so only its kind is checked.
std::optional<Uint64> clipLengthMs(const std::string& bytes, bool loop) {
  if (!loop) return wavLengthMs(bytes);
  return looksLikeMusic(bytes) ? std::optional<Uint64>(0) : std::nullopt;
}

}  // namespace

struct AudioSource::Clip {
  std::string path;
  std::string wav;
  bool loop = false;
  Uint64 lengthMs = 0;
  bool started = false;
  Uint64 startedAtMs = 0;
  // The samples in the open device's format, made when a device is there to play them; a looping clip (the
  // music) is decoded as it plays from its compressed bytes instead of being held whole.
  std::unique_ptr<Mix_Chunk, FreeChunk> chunk;
  std::unique_ptr<Mix_Music, FreeMusic> music;
  unsigned chunkGeneration = 0;
  int channel = -1;

  ~Clip() {
    halt();
    if (music && streaming == music.get()) streaming = nullptr;
  }

  bool sounding() const {
    if (!Audio::available()) return false;
    if (loop) return music && streaming == music.get() && Mix_PlayingMusic();
    return chunk && channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk.get();
  }

  void halt() {
    if (sounding()) loop ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    channel = -1;
  }

  bool prepareForDevice() {
    if ((chunk || music) && chunkGeneration == Audio::deviceGeneration()) return true;
    if (loop) music.reset(Mix_LoadMUS_RW(readable(wav), 1));
    else chunk.reset(Mix_LoadWAV_RW(readable(wav), 1));
    chunkGeneration = Audio::deviceGeneration();
    bool ready = loop ? music != nullptr : chunk != nullptr;
    if (!ready) log::errorOnce("audio: cannot prepare " + path + " for the sound device: " + SDL_GetError());
    return ready;
  }

  void applyVolume(bool muted) {
    if (!Audio::available()) return;
    if (chunk) Mix_VolumeChunk(chunk.get(), muted ? 0 : MIX_MAX_VOLUME);
    if (music && streaming == music.get()) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
  }

  void start() {
    if (!loop) {
      channel = Mix_PlayChannel(-1, chunk.get(), 0);
      return;
    }
    streaming = music.get();
    Mix_FadeInMusic(music.get(), -1, kLoopFadeInMs);
  }
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;
AudioSource::AudioSource(AudioSource&& other) noexcept = default;
AudioSource& AudioSource::operator=(AudioSource&& other) noexcept = default;

bool AudioSource::load(const std::string& path, bool loop) {
  clip_.reset();
  std::string why;
  auto wav = readWholeFile(path, why);
  const auto lengthMs = wav ? clipLengthMs(*wav, loop) : std::nullopt;
  if (!lengthMs) {
    log::errorOnce("audio: cannot load " + path + ": " + (wav ? SDL_GetError() : why));
    return false;
  }
  auto clip = std::make_unique<Clip>();
  clip->path = path;
  clip->wav = std::move(*wav);
  clip->loop = loop;
  clip->lengthMs = *lengthMs;
  if (Audio::available() && !clip->prepareForDevice()) return false;
  clip_ = std::move(clip);
  return true;
}

void AudioSource::play() {
  if (!clip_) return;
  Clip& clip = *clip_;
  if (clip.loop && clip.sounding()) return;
  clip.halt();
  clip.started = true;
  clip.startedAtMs = SDL_GetTicks64();
  if (!Audio::available() || !clip.prepareForDevice()) return;
  clip.start();
  clip.applyVolume(muted_);
}

void AudioSource::stop() {
  if (!clip_) return;
  clip_->halt();
  clip_->started = false;
}

void AudioSource::setMuted(bool muted) {
  muted_ = muted;
  if (clip_) clip_->applyVolume(muted);
}

bool AudioSource::playing() const {
  if (!clip_ || !clip_->started) return false;
  if (clip_->loop) return true;
  return SDL_GetTicks64() - clip_->startedAtMs < clip_->lengthMs;
}

}  // namespace engine
