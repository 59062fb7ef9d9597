/*
 * Gives game code its device services, clock and random numbers from function-local statics that
 * live for the whole run. Device actions go through replaceable hooks. The clock is either the
 * system's or a simulated count of seconds moved by advanceClock, and both are turned into
 * calendar fields by the same arithmetic. Random draws share one generator, so their order decides
 * the values.
 */
#include "engine/platform.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine::platform {

DeviceInfo& device() {
  static DeviceInfo info;
  return info;
}

Hooks& hooks() {
  static Hooks h;
  return h;
}

// Calling an empty std::function throws, so an action whose hook is not set does nothing.
void vibrate() {
  if (hooks().vibrate) hooks().vibrate();
}
void openUrl(const std::string& address) {
  if (hooks().openUrl) hooks().openUrl(address);
}
void quitApplication() {
  if (hooks().quit) hooks().quit();
}

namespace {
struct ClockState {
  bool real = true;
  double simulated = 0;  // local epoch seconds
};
ClockState& clockState() {
  static ClockState c;
  return c;
}

int64_t realLocalEpochSeconds() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // Adding the zone's offset makes plain UTC arithmetic in fromEpoch yield local wall time.
  return static_cast<int64_t>(now) + local.tm_gmtoff;
}

// Days from the civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t daysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969, era
  // 4, day 135080 of the era; 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

LocalTime fromEpoch(int64_t s) {
  // Rounds down before 1970 too, so the remainder is never negative: -1 gives day -1 and 86399
  // seconds, which is 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  int64_t z = days + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int y = static_cast<int>(yoe) + static_cast<int>(era) * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  unsigned d = doy - (153 * mp + 2) / 5 + 1;
  unsigned m = mp < 10 ? mp + 3 : mp - 9;
  LocalTime t;
  t.year = y + (m <= 2);
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}
}  // namespace

long LocalTime::daysSinceEpoch() const { return static_cast<long>(daysFromCivil(year, month, day)); }

void setClockStart(int64_t epochSecondsLocal) {
  clockState().real = false;
  clockState().simulated = static_cast<double>(epochSecondsLocal);
}
void useRealClock() { clockState().real = true; }
void advanceClock(double seconds) {
  // Kept as a double so that fractions of a second from single frames add up; the real clock
  // ignores this.
  if (!clockState().real) clockState().simulated += seconds;
}
int64_t localEpochSeconds() {
  return clockState().real ? realLocalEpochSeconds() : static_cast<int64_t>(clockState().simulated);
}
LocalTime localNow() { return fromEpoch(localEpochSeconds()); }

bool parseLocalTime(const std::string& iso, int64_t& out) {
  int y, mo, d, h, mi, s;
  char t;
  // All seven parts must be read, so a time without seconds is refused; `out` is written only on
  // success.
  if (std::sscanf(iso.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &t, &h, &mi, &s) != 7) return false;
  if (t != 'T' || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return false;
  out = daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
  return true;
}

namespace {
std::mt19937& rng() {
  // Until seedRandom is called, each run draws the same sequence.
  static std::mt19937 g(12345);
  return g;
}
}  // namespace
void seedRandom(uint32_t seed) { rng().seed(seed); }
// The generator's output is fixed by the standard, but the standard distributions are not: libstdc++ and the
// browser's libc++ turn the same numbers into different values. Mapping the raw output ourselves keeps a seed
// meaning the same game on every platform, so a level's scripts play the same everywhere.
float randomValue() { return static_cast<float>(rng()() >> 8) * (1.0f / 16777216.0f); }
int randomRange(int lo, int hi) {
  if (hi <= lo) return lo;
  // Widened first, as hi - lo can overflow an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Scales a 32-bit draw to the span and keeps the high half: with a span of 6, a draw of 2^31
  // gives lo + 3, and the largest gives lo + 5, so hi is not reached.
  return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(rng()()) * span) >> 32));
}
float randomRange(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + (hi - lo) * randomValue();
}

}  // namespace engine::platform
