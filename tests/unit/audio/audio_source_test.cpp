/*
 * Tests audio sources in two settings: with no audio device, and with SDL's dummy driver behind a
 * real mixer. The first fixture closes audio and checks that a source still reports playing, muted
 * and stopped states on its own. The second opens audio and asks SDL_mixer directly what is
 * playing and how loud. Both capture the log through their base class, so a test can also check
 * what was reported.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "audio_test_support.h"
#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"

namespace {

using audio_test::soundPath;
using engine::Audio;
using engine::AudioSource;

class NoDevice : public audio_test::LoggedTest {
 protected:
  void SetUp() override {
    LoggedTest::SetUp();
    // Audio is process-wide, so a device left open by an earlier test has to be closed first.
    Audio::close();
  }
};

TEST_F(NoDevice, HeadlessOpenOpensNothing) {
  EXPECT_FALSE(Audio::open(false));
  EXPECT_FALSE(Audio::available());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(NoDevice, OneShotReportsPlayingUntilStoppedOrOver) {
  AudioSource chime;
  ASSERT_TRUE(chime.load(soundPath("right.wav"), false));
  EXPECT_FALSE(chime.playing());
  chime.play();
  EXPECT_TRUE(chime.playing());
  chime.stop();
  EXPECT_FALSE(chime.playing());
  chime.play();
  // The wait outlasts the clip by 0.1 s; with no device, the playing state must still end by
  // itself.
  SDL_Delay(400);  // right.wav lasts 0.3 s
  EXPECT_FALSE(chime.playing());
}

TEST_F(NoDevice, LoopPlaysOnAndKeepsItsMuteState) {
  AudioSource music;
  ASSERT_TRUE(music.load(soundPath("music.ogg"), true));
  music.setMuted(true);
  music.play();
  // The second call checks that playing a source already running leaves it running.
  music.play();
  EXPECT_TRUE(music.playing());
  EXPECT_TRUE(music.muted());
  music.setMuted(false);
  EXPECT_FALSE(music.muted());
  music.stop();
  EXPECT_FALSE(music.playing());
}

TEST_F(NoDevice, SourceWithoutAClipDoesNothing) {
  AudioSource empty;
  empty.play();
  empty.setMuted(true);
  empty.stop();
  EXPECT_FALSE(empty.playing());
  EXPECT_TRUE(empty.muted());
}

TEST_F(NoDevice, MovedSourceCarriesItsStateAndLeavesAnEmptyOne) {
  AudioSource music;
  ASSERT_TRUE(music.load(soundPath("music.ogg"), true));
  music.play();
  AudioSource moved(std::move(music));
  EXPECT_TRUE(moved.playing());
  // The moved-from source is queried on purpose: it must report itself as not playing, and the
  // next line assigns to it again.
  EXPECT_FALSE(music.playing());
  music = std::move(moved);
  EXPECT_TRUE(music.playing());
}

TEST_F(NoDevice, MissingOrBrokenFileIsRefusedAndLogged) {
  // The random number keeps test runs at the same time from sharing one file.
  const std::string broken =
      (std::filesystem::temp_directory_path() / ("noggle-broken-" + std::to_string(std::random_device()()) + ".wav"))
          .string();
  // It starts like a WAV but has no valid chunks, so the file opens and fails only in decoding.
  std::ofstream(broken, std::ios::binary) << "RIFF....WAVEnot really a sound";
  for (const std::string& path : {soundPath("no-such-sound.wav"), broken}) {
    SCOPED_TRACE(path);
    AudioSource source;
    EXPECT_FALSE(source.load(path, false));
    EXPECT_TRUE(logMentions(path));
    source.play();
    EXPECT_FALSE(source.playing());
  }
  std::remove(broken.c_str());
}

TEST_F(NoDevice, RumbleWithoutADurationDoesNothing) {
  EXPECT_FALSE(engine::haptics::rumble(0));
  EXPECT_FALSE(engine::haptics::rumble(-20));
}

// The SDL dummy driver stands in for a sound card, so the mixer really plays.
class DummyDevice : public audio_test::LoggedTest {
 protected:
  void SetUp() override {
    LoggedTest::SetUp();
    // SDL reads this variable when audio is opened, so it must be set before Audio::open; the 1
    // overwrites a value already set.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::open(true));
  }
  void TearDown() override {
    // Audio closes while the log is still captured; the base class then removes the capture.
    Audio::close();
    LoggedTest::TearDown();
  }

  static int channelsPlaying() { return Mix_Playing(-1); }
  static int volumeOfPlayingChannel() {
    // Passing -1 asks SDL_mixer for the current value and changes nothing, here for the channel
    // count and below for the chunk volume.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
      if (Mix_Playing(channel)) return Mix_VolumeChunk(Mix_GetChunk(channel), -1);
    }
    // No channel is playing; -1 keeps this apart from a muted channel, which gives 0.
    return -1;
  }
};

TEST_F(DummyDevice, SourcesPlayStopAndMuteOnTheMixer) {
  AudioSource chime;
  ASSERT_TRUE(chime.load(soundPath("right.wav"), false));
  chime.play();
  chime.play();
  // Two plays of one source occupy one channel: the sound is not layered over itself.
  EXPECT_EQ(channelsPlaying(), 1);
  chime.setMuted(true);
  // A result of 0 rather than -1 also shows that muting leaves the channel playing.
  EXPECT_EQ(volumeOfPlayingChannel(), 0);
  chime.setMuted(false);
  EXPECT_EQ(volumeOfPlayingChannel(), MIX_MAX_VOLUME);
  chime.stop();
  EXPECT_EQ(channelsPlaying(), 0);
}

TEST_F(DummyDevice, MusicStreamsAndOutlivesTheDeviceToPlayOnTheNextOne) {
  AudioSource music;
  ASSERT_TRUE(music.load(soundPath("music.ogg"), true));
  music.play();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(channelsPlaying(), 0);  // streamed, not held as a sample on a channel
  Audio::close();
  // These calls run with the device closed; the source must remember the mute and apply it on the
  // next device, where the volume is read as 0.
  music.setMuted(true);
  music.stop();
  music.play();
  EXPECT_TRUE(music.playing());
  ASSERT_TRUE(Audio::open(true));
  music.play();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  music.stop();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(DummyDevice, SourceDestroyedAfterCloseIsSafe) {
  auto music = std::make_unique<AudioSource>();
  ASSERT_TRUE(music->load(soundPath("music.ogg"), true));
  music->play();
  Audio::close();
  // The source goes after the mixer has closed, and its destructor must not open audio again.
  music.reset();
  EXPECT_FALSE(Audio::available());
}

}  // namespace
