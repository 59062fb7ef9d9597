#pragma once
// The game's sound: the mixer device and the clips that play on it. Everything here works
// without a device (headless runs, machines without sound): it then plays nothing, and clips
// still keep their playing/muted state so the game and its test scripts see the same thing.
#include <memory>
#include <string>

namespace engine {

class Audio {
 public:
  // Opens the sound device; wantDevice is false in headless runs and then nothing is opened.
  // Returns whether a device is open. A missing device is logged, never fatal.
  static bool open(bool wantDevice);
  static void close();
  static bool available();

 private:
  friend class AudioSource;
  // Counts device openings: a clip prepared for an earlier device is prepared again.
  static unsigned deviceGeneration();
};

// One clip that plays, stops and mutes: a WAV effect held in memory, or a looping source (the music, Ogg
// Vorbis or WAV) streamed from its file, which plays on until stopped. Sources may outlive Audio::close() and pick up a device opened later.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(AudioSource&& other) noexcept;
  AudioSource& operator=(AudioSource&& other) noexcept;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // False (and logged once) when the file is missing or not a sound the game can play.
  bool load(const std::string& path, bool loop);
  // A clip that is already sounding starts over, except a looping one, which plays on.
  void play();
  void stop();
  void setMuted(bool muted);
  bool muted() const { return muted_; }
  // From play() until stop() or, for a clip that does not loop, until its length has passed.
  bool playing() const;

 private:
  struct Clip;
  std::unique_ptr<Clip> clip_;
  bool muted_ = false;
};

}  // namespace engine
