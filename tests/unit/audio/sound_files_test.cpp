// The game's own sounds in data/sounds/ (made by tools/sounds/make_sounds.cpp) load through SDL
// with the format, length and levels the game expects.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio.h"

namespace {

// A decoded file as 16-bit samples. seconds() divides samples by rate, which is right for mono
// only: 6615 samples at 22050 Hz give 0.3 s. The test checks for one channel before using it.
struct LoadedWav {
  SDL_AudioSpec spec{};
  std::vector<std::int16_t> samples;
  double seconds() const { return double(samples.size()) / spec.freq; }
};

bool loadWav(const std::string& path, LoadedWav& wav) {
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wav.spec, &bytes, &length)) return false;
  // SDL gives the length in bytes, two for each sample. The data is copied out before SDL's buffer
  // is freed, so the result owns its samples.
  wav.samples.resize(length / sizeof(std::int16_t));
  SDL_memcpy(wav.samples.data(), bytes, wav.samples.size() * sizeof(std::int16_t));
  SDL_FreeWAV(bytes);
  return true;
}

// Level relative to full scale: 16384 is half of 32768 and gives about -6 dB. Silence gives minus
// infinity, which fails a minimum level check.
double dbfs(int sample) { return 20.0 * std::log10(std::abs(sample) / 32768.0); }

int peakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(int(sample)));
  return peak;
}

// The biggest jump between neighbouring samples, used as the measure for a loop's seam. Fewer than
// two samples give 0.
int largestStep(const std::vector<std::int16_t>& samples) {
  int step = 0;
  for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
  return step;
}

struct ExpectedSound {
  const char* name;
  double minSeconds;
  double maxSeconds;
  double minPeakDb;
  double maxPeakDb;
  bool loops;
};

// Both ends of each range are allowed. For right.wav, -6 to -1 dB means a peak sample from 16423
// to 29204.
const ExpectedSound kSounds[] = {
    {"right.wav", 0.25, 0.35, -6.0, -1.0, false},
    {"wrong.wav", 0.30, 0.40, -9.0, -3.0, false},
    {"win.wav", 1.0, 1.4, -6.0, -1.0, false},
};

TEST(SoundFiles, LoadAsMono22kHz16BitWithTheirLengthsAndLevels) {
  for (const ExpectedSound& expected : kSounds) {
    SCOPED_TRACE(expected.name);
    LoadedWav wav;
    ASSERT_TRUE(loadWav(audio_test::soundPath(expected.name), wav)) << SDL_GetError();
    EXPECT_EQ(wav.spec.format, AUDIO_S16LSB);
    EXPECT_EQ(wav.spec.channels, 1);
    EXPECT_EQ(wav.spec.freq, 22050);
    EXPECT_GE(wav.seconds(), expected.minSeconds);
    EXPECT_LE(wav.seconds(), expected.maxSeconds);
    const int peak = peakOf(wav.samples);
    // 32767 is the highest 16-bit value, so a peak that reaches it counts as cut off.
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GE(dbfs(peak), expected.minPeakDb);
    EXPECT_LE(dbfs(peak), expected.maxPeakDb);
  }
}

TEST(SoundFiles, EffectsStartAndEndInSilenceAndTheMusicLoopsWithoutAJump) {
  for (const ExpectedSound& expected : kSounds) {
    SCOPED_TRACE(expected.name);
    LoadedWav wav;
    ASSERT_TRUE(loadWav(audio_test::soundPath(expected.name), wav));
    // front() and back() need at least one sample, so an empty file must stop the test here.
    ASSERT_FALSE(wav.samples.empty());
    const int first = wav.samples.front();
    const int last = wav.samples.back();
    if (expected.loops) {
      EXPECT_LE(std::abs(last - first), largestStep(wav.samples));
    } else {
      EXPECT_LE(std::abs(first), 330);  // within 1% of full scale: no click
      EXPECT_LE(std::abs(last), 330);
    }
  }
}

// The music ships as Ogg Vorbis: decoded by the mixer (into the device's 16-bit stereo) it lasts a loop's
// length at the level it was made at, and its end runs on into its start.
TEST(SoundFiles, MusicDecodesFromOggAtItsLengthAndLevelAndLoops) {
  // The driver has to be chosen before audio opens. The mixer must be open too, as it converts the
  // file to the device's format while loading.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(engine::Audio::open(true));
  Mix_Chunk* chunk = Mix_LoadWAV(audio_test::soundPath("music.ogg").c_str());
  ASSERT_TRUE(chunk) << Mix_GetError();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  // A fatal check, because the next line reads the buffer as 16-bit samples.
  ASSERT_EQ(format, AUDIO_S16SYS);
  const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  std::vector<std::int16_t> left;
  // Channels are interleaved, so stepping by the channel count takes indexes 0, 2, 4 in stereo:
  // the left side. The copy must be finished before the chunk is freed.
  for (size_t i = 0; i < chunk->alen / sizeof(std::int16_t); i += static_cast<size_t>(channels)) left.push_back(first[i]);
  Mix_FreeChunk(chunk);
  engine::Audio::close();
  // One sample is kept per frame, so dividing by the rate gives seconds whatever the channel
  // count.
  const double seconds = double(left.size()) / freq;
  EXPECT_GE(seconds, 20.0);
  EXPECT_LE(seconds, 30.0);
  EXPECT_GE(dbfs(peakOf(left)), -14.0);
  EXPECT_LE(dbfs(peakOf(left)), -10.0);
  // The jump from the last sample back to the first may be no larger than one already found inside
  // the music.
  EXPECT_LE(std::abs(left.back() - left.front()), largestStep(left));
}

}  // namespace
