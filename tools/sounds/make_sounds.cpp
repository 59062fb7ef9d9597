// Synthesises the game's sound effects and its music loop into data/sounds/ as mono 22050 Hz
// 16-bit WAV files: right.wav, wrong.wav, win.wav, music.wav and the level effects (doorbell.wav, creak.wav...).
//
// Build and run from the repository root:
//   g++ -std=c++20 -O2 -o /tmp/make_sounds tools/sounds/make_sounds.cpp && /tmp/make_sounds data/sounds
// The game streams its music as Ogg Vorbis (a twentieth of the WAV's size), so encode the loop and drop the WAV
// (oggenc is in Debian's vorbis-tools):
//   oggenc -Q -q 2 -o data/sounds/music.ogg data/sounds/music.wav && rm data/sounds/music.wav
//
// Everything is computed from the note lists below, so the output is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

double noteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }
long secondsToSamples(double seconds) { return std::lround(seconds * kRate); }

// One partial of a tone: frequency as a multiple of the fundamental, its level, and how much
// faster than the fundamental it dies away (bright partials fade first, as on a struck bar).
struct Partial {
  double ratio;
  double level;
  double decayFactor;
};

struct Voice {
  std::vector<Partial> partials;
  double attack;   // seconds of linear rise
  double decay;    // time constant of the exponential fall, seconds
  double release;  // seconds of linear fade at the end of the note
  double detune = 0.0;  // a second copy this many cents sharp, for warmth
};

const Voice kBell = {{{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {3.0, 0.12, 0.4}, {5.4, 0.05, 0.25}}, 0.002, 0.14, 0.03};
const Voice kSparkle = {{{1.0, 1.0, 1.0}, {2.76, 0.25, 0.5}}, 0.001, 0.05, 0.02};
const Voice kBuzz = {{{1.0, 1.0, 1.0}, {2.0, 0.45, 0.7}, {3.0, 0.25, 0.5}, {4.0, 0.12, 0.4}, {5.0, 0.07, 0.3}},
                     0.006,
                     0.16,
                     0.05};
const Voice kMarimba = {{{1.0, 1.0, 1.0}, {4.0, 0.18, 0.2}, {10.0, 0.03, 0.08}}, 0.004, 0.28, 0.05};
const Voice kPad = {{{1.0, 1.0, 1.0}, {2.0, 0.12, 1.0}}, 0.35, 12.0, 0.55, 7.0};
const Voice kBass = {{{1.0, 1.0, 1.0}, {2.0, 0.2, 0.6}}, 0.012, 0.45, 0.08};

// A mono track. A looping track wraps notes that ring past its end round to its start, so the
// end of the file runs straight into its beginning.
struct Track {
  std::vector<double> samples;
  bool loops = false;

  Track(double seconds, bool loops) : samples(secondsToSamples(seconds), 0.0), loops(loops) {}

  void add(long index, double value) {
    const long size = static_cast<long>(samples.size());
    if (loops) index = ((index % size) + size) % size;
    if (index >= 0 && index < size) samples[index] += value;
  }
};

double envelope(const Voice& voice, double t, double length, double decayFactor) {
  const double rise = std::min(1.0, t / voice.attack);
  const double fall = std::exp(-t / (voice.decay * decayFactor));
  const double fade = std::clamp((length - t) / voice.release, 0.0, 1.0);
  return rise * fall * fade;
}

// Adds one note; `glide` is the ratio the pitch has slid to by the note's end.
void addNote(Track& track, const Voice& voice, double start, double length, double hz, double level,
             double glide = 1.0) {
  const long first = secondsToSamples(start);
  const long count = secondsToSamples(length);
  const int copies = voice.detune > 0.0 ? 2 : 1;
  for (int copy = 0; copy < copies; ++copy) {
    const double copyHz = hz * std::pow(2.0, copy * voice.detune / 1200.0);
    for (const Partial& partial : voice.partials) {
      if (copyHz * partial.ratio * std::max(1.0, glide) > 0.45 * kRate) continue;
      double phase = 0.0;
      for (long i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double slide = std::pow(glide, t / length);
        track.add(first + i, level / copies * partial.level * envelope(voice, t, length, partial.decayFactor) *
                                 std::sin(phase));
        phase += 2.0 * kPi * copyHz * partial.ratio * slide / kRate;
      }
    }
  }
}

// Scales the track so its loudest sample sits at `peakDb` dBFS.
void normalise(Track& track, double peakDb) {
  double peak = 0.0;
  for (double sample : track.samples) peak = std::max(peak, std::fabs(sample));
  if (peak == 0.0) return;
  const double gain = std::pow(10.0, peakDb / 20.0) / peak;
  for (double& sample : track.samples) sample *= gain;
}

// Short fades at both ends so a one-shot never starts or stops on a click.
void fadeEnds(Track& track, double fadeIn, double fadeOut) {
  const long size = static_cast<long>(track.samples.size());
  const long in = secondsToSamples(fadeIn);
  const long out = secondsToSamples(fadeOut);
  for (long i = 0; i < std::min(in, size); ++i) track.samples[i] *= double(i) / in;
  for (long i = 0; i < std::min(out, size); ++i) track.samples[size - 1 - i] *= double(i) / out;
}

void putLittleEndian(std::FILE* file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xff), file);
}

bool writeWav(const std::string& path, const Track& track) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(track.samples.size() * 2);
  std::fputs("RIFF", file);
  putLittleEndian(file, 36 + dataBytes, 4);
  std::fputs("WAVEfmt ", file);
  putLittleEndian(file, 16, 4);        // format chunk size
  putLittleEndian(file, 1, 2);         // PCM
  putLittleEndian(file, 1, 2);         // mono
  putLittleEndian(file, kRate, 4);     // sample rate
  putLittleEndian(file, kRate * 2, 4); // bytes per second
  putLittleEndian(file, 2, 2);         // bytes per frame
  putLittleEndian(file, 16, 2);        // bits per sample
  std::fputs("data", file);
  putLittleEndian(file, dataBytes, 4);
  for (double sample : track.samples) {
    const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
    putLittleEndian(file, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))), 2);
  }
  return std::fclose(file) == 0;
}

// A bright rising chime of two bell notes.
Track makeRight() {
  Track track(0.30, false);
  addNote(track, kBell, 0.000, 0.30, noteHz(88), 0.8);  // E6
  addNote(track, kBell, 0.085, 0.215, noteHz(93), 1.0);  // A6
  normalise(track, -3.0);
  fadeEnds(track, 0.002, 0.03);
  return track;
}

// A soft low buzz that sags in pitch: "not quite".
Track makeWrong() {
  Track track(0.35, false);
  addNote(track, kBuzz, 0.0, 0.35, noteHz(57), 1.0, 0.75);  // A3 sliding down a fourth
  addNote(track, kBell, 0.0, 0.20, noteHz(45), 0.5, 0.8);   // a soft thump under it
  normalise(track, -6.0);
  fadeEnds(track, 0.004, 0.05);
  return track;
}

// A cheerful arpeggio up to a held chord, with a few high twinkles over the top.
Track makeWin() {
  Track track(1.2, false);
  const double arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) addNote(track, kBell, 0.1 * i, 0.5, noteHz(arpeggio[i]), 0.7);
  const Voice ringing = {kBell.partials, 0.002, 0.45, 0.15};
  for (double note : {84.0, 88.0, 91.0}) addNote(track, ringing, 0.4, 0.8, noteHz(note), 0.45);  // C6 E6 G6
  std::mt19937 random(2024);
  const double twinkles[] = {96, 98, 100, 103, 105};  // C7 D7 E7 G7 A7
  for (int i = 0; i < 9; ++i) {
    const double at = 0.42 + 0.07 * i + 0.02 * (random() / 4294967296.0);
    addNote(track, kSparkle, at, 0.2, noteHz(twinkles[random() % 5]), 0.16);
  }
  normalise(track, -3.0);
  fadeEnds(track, 0.002, 0.12);
  return track;
}

// A two-tone door chime, high then low: "ding-dong".
Track makeDoorbell() {
  Track track(0.75, false);
  const Voice chime = {kBell.partials, 0.002, 0.3, 0.1};
  addNote(track, chime, 0.0, 0.45, noteHz(76), 1.0);   // E5
  addNote(track, chime, 0.22, 0.53, noteHz(72), 1.0);  // C5
  normalise(track, -4.0);
  fadeEnds(track, 0.002, 0.08);
  return track;
}

// A short dry click, as of a firm push button: a live button that was pressed but did nothing more yet.
Track makeClick() {
  Track track(0.07, false);
  const Voice snap = {{{1.0, 1.0, 1.0}, {2.3, 0.5, 0.5}, {4.1, 0.25, 0.3}}, 0.0005, 0.012, 0.01};
  addNote(track, snap, 0.0, 0.07, noteHz(91), 1.0);   // G6
  addNote(track, kBell, 0.0, 0.05, noteHz(67), 0.4);  // G4, the body of the button
  normalise(track, -6.0);
  fadeEnds(track, 0.0005, 0.01);
  return track;
}

// A soft upward glide of an octave: something grows.
Track makeGrow() {
  Track track(0.55, false);
  const Voice swell = {{{1.0, 1.0, 1.0}, {2.0, 0.3, 0.8}, {3.0, 0.1, 0.6}}, 0.06, 0.5, 0.12};
  addNote(track, swell, 0.0, 0.55, noteHz(67), 1.0, 2.0);    // G4 rising to G5
  addNote(track, kSparkle, 0.42, 0.13, noteHz(91), 0.25);    // a glint at the top
  normalise(track, -5.0);
  fadeEnds(track, 0.003, 0.06);
  return track;
}

// A stuck lid straining: quick stick-slip grains of a woody knock, slowing and sagging in pitch.
Track makeCreak() {
  Track track(0.4, false);
  const Voice grain = {{{1.0, 1.0, 1.0}, {2.1, 0.6, 0.5}, {3.3, 0.35, 0.3}, {5.2, 0.15, 0.2}}, 0.0008, 0.008, 0.004};
  double at = 0.0, gap = 0.018;
  for (int i = 0; at < 0.34; ++i) {
    addNote(track, grain, at, 0.03, noteHz(62 - 0.12 * i), 0.6 + 0.4 * std::sin(i * 0.7));  // D4 sagging
    at += gap;
    gap *= 1.035;
  }
  normalise(track, -7.0);
  fadeEnds(track, 0.001, 0.04);
  return track;
}

// Leaves rustling: a soft shower of short, high, random ticks.
Track makeRustle() {
  Track track(0.35, false);
  std::mt19937 random(120);
  for (int i = 0; i < 70; ++i) {
    const double at = 0.3 * (random() / 4294967296.0);
    const double note = 88 + 16 * (random() / 4294967296.0);  // E6 to G#7
    addNote(track, kSparkle, at, 0.04, noteHz(note), 0.2 + 0.3 * (random() / 4294967296.0));
  }
  normalise(track, -9.0);
  fadeEnds(track, 0.01, 0.08);
  return track;
}

// A playing card turned over on the table: a quick papery riffle ending in a soft snap.
Track makeFlip() {
  Track track(0.16, false);
  std::mt19937 random(106);
  for (int i = 0; i < 14; ++i) {
    const double at = 0.07 * i / 14.0;
    addNote(track, kSparkle, at, 0.03, noteHz(82 + 10 * (random() / 4294967296.0)), 0.25 + 0.02 * i);
  }
  const Voice snap = {{{1.0, 1.0, 1.0}, {2.3, 0.5, 0.5}}, 0.0005, 0.01, 0.01};
  addNote(track, snap, 0.08, 0.06, noteHz(79), 0.8);  // G5
  normalise(track, -8.0);
  fadeEnds(track, 0.002, 0.03);
  return track;
}

// A small dog's bark, twice: a rough, quickly falling tone with a breathy edge.
Track makeBark() {
  Track track(0.42, false);
  const Voice woof = {{{1.0, 1.0, 1.0}, {2.0, 0.7, 0.7}, {3.0, 0.5, 0.5}, {4.0, 0.3, 0.4}, {6.0, 0.15, 0.3}},
                      0.004, 0.07, 0.03};
  std::mt19937 random(126);
  for (double at : {0.0, 0.22}) {
    addNote(track, woof, at, 0.16, noteHz(66), 1.0, 0.62);  // F#4 dropping
    for (int i = 0; i < 8; ++i)
      addNote(track, kSparkle, at + 0.012 * i, 0.03, noteHz(84 + 8 * (random() / 4294967296.0)), 0.12);
  }
  normalise(track, -6.0);
  fadeEnds(track, 0.002, 0.04);
  return track;
}

// A metal clip jingling in a pocket: a few bright, uneven little strikes.
Track makeJingle() {
  Track track(0.28, false);
  std::mt19937 random(127);
  for (int i = 0; i < 6; ++i) {
    const double at = 0.04 * i + 0.015 * (random() / 4294967296.0);
    addNote(track, kBell, at, 0.12, noteHz(93 + 5 * (random() / 4294967296.0)), 0.5 + 0.3 * (random() / 4294967296.0));
  }
  normalise(track, -9.0);
  fadeEnds(track, 0.001, 0.05);
  return track;
}

// A chick's "cheep-cheep": two quick whistles, each sliding up.
Track makeChirp() {
  Track track(0.3, false);
  const Voice whistle = {{{1.0, 1.0, 1.0}, {2.0, 0.15, 0.6}}, 0.004, 0.08, 0.015};
  for (double at : {0.0, 0.14}) addNote(track, whistle, at, 0.09, noteHz(90), 0.8, 1.35);  // F#6 sliding up
  normalise(track, -9.0);
  fadeEnds(track, 0.002, 0.03);
  return track;
}

// A car horn's short "beep": two reedy tones a third apart, held flat and cut off cleanly.
Track makeHonk() {
  Track track(0.3, false);
  const Voice reed = {{{1.0, 1.0, 1.0}, {2.0, 0.6, 0.05}, {3.0, 0.45, 0.05}, {4.0, 0.3, 0.05}, {5.0, 0.2, 0.05}},
                      0.01, 4.0, 0.05, 6.0};
  addNote(track, reed, 0.0, 0.28, noteHz(65), 0.7);  // F4
  addNote(track, reed, 0.0, 0.28, noteHz(69), 0.6);  // A4
  normalise(track, -7.0);
  fadeEnds(track, 0.004, 0.03);
  return track;
}

// A boot stamping on the ground: a low thump that drops in pitch, with a dull scuff of grit on top.
Track makeStomp() {
  Track track(0.3, false);
  const Voice thump = {{{1.0, 1.0, 1.0}, {1.5, 0.5, 0.6}, {2.2, 0.25, 0.4}}, 0.002, 0.07, 0.05};
  addNote(track, thump, 0.0, 0.28, noteHz(40), 1.0, 0.7);  // E2 sagging
  std::mt19937 random(218);
  for (int i = 0; i < 10; ++i)
    addNote(track, kSparkle, 0.004 * i, 0.03, noteHz(60 + 12 * (random() / 4294967296.0)), 0.15);
  normalise(track, -5.0);
  fadeEnds(track, 0.001, 0.05);
  return track;
}

// One stroke of a hand bell, rung at a MIDI note: the bigger the bell, the lower the note it is given.
Track makeHandBell(double midi) {
  Track track(0.9, false);
  const Voice bell = {{{1.0, 1.0, 1.0}, {2.0, 0.3, 0.7}, {2.76, 0.18, 0.5}, {5.4, 0.06, 0.3}}, 0.002, 0.35, 0.12};
  addNote(track, bell, 0.0, 0.85, noteHz(midi), 1.0);
  normalise(track, -5.0);
  fadeEnds(track, 0.002, 0.1);
  return track;
}

struct MelodyNote {
  double beat;  // from the start of the loop
  double midi;
  double beats;
};

// A calm loop at 90 beats a minute: eight bars of C, Am, F, G (twice), soft pad, bass and a
// marimba tune. The last bar leads back into the first.
Track makeMusic() {
  constexpr double kBeat = 60.0 / 90.0;
  constexpr int kBars = 8;
  Track track(kBars * 4 * kBeat, true);
  const double chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                   {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const double roots[kBars] = {48, 45, 41, 43, 48, 45, 41, 43};
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * 4 * kBeat;
    for (double note : chords[bar]) addNote(track, kPad, start, 4 * kBeat + 0.5, noteHz(note), 0.16);
    addNote(track, kBass, start, 2 * kBeat, noteHz(roots[bar]), 0.45);
    addNote(track, kBass, start + 2 * kBeat, 2 * kBeat, noteHz(roots[bar] + 7), 0.35);
  }
  const MelodyNote tune[] = {
      {0, 76, 1},  {1, 79, 1},    {2, 81, 0.5},  {2.5, 79, 0.5}, {3, 76, 1},                       // C
      {4, 72, 1},  {5, 76, 1},    {6, 74, 2},                                                      // Am
      {8, 81, 1},  {9, 84, 1},    {10, 81, 0.5}, {10.5, 79, 0.5}, {11, 77, 1},                    // F
      {12, 79, 1.5}, {13.5, 76, 0.5}, {14, 74, 2},                                                 // G
      {16, 76, 1}, {17, 79, 1},   {18, 84, 0.5}, {18.5, 86, 0.5}, {19, 84, 1},                    // C
      {20, 81, 1}, {21, 79, 1},   {22, 76, 2},                                                     // Am
      {24, 77, 1}, {25, 81, 1},   {26, 84, 0.5}, {26.5, 81, 0.5}, {27, 79, 1},                    // F
      {28, 74, 1}, {29, 76, 0.5}, {29.5, 74, 0.5}, {30, 71, 1.5},                                  // G
  };
  for (const MelodyNote& note : tune) {
    addNote(track, kMarimba, note.beat * kBeat, note.beats * kBeat + 0.4, noteHz(note.midi), 0.5);
  }
  normalise(track, -12.0);
  return track;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "data/sounds";
  const struct {
    const char* name;
    Track track;
  } sounds[] = {{"right.wav", makeRight()}, {"wrong.wav", makeWrong()}, {"win.wav", makeWin()},
                {"music.wav", makeMusic()}, {"doorbell.wav", makeDoorbell()},
                {"click.wav", makeClick()}, {"grow.wav", makeGrow()},
                {"creak.wav", makeCreak()}, {"rustle.wav", makeRustle()}, {"flip.wav", makeFlip()},
                {"bark.wav", makeBark()}, {"jingle.wav", makeJingle()},
                {"honk.wav", makeHonk()}, {"stomp.wav", makeStomp()}, {"chirp.wav", makeChirp()},
                {"bell1.wav", makeHandBell(60)}, {"bell2.wav", makeHandBell(64)},  // C4 E4
                {"bell3.wav", makeHandBell(67)}, {"bell4.wav", makeHandBell(72)}};  // G4 C5
  for (const auto& sound : sounds) {
    const std::string path = folder + "/" + sound.name;
    if (!writeWav(path, sound.track)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("wrote %s (%.2f s)\n", path.c_str(), double(sound.track.samples.size()) / kRate);
  }
  return 0;
}
