#pragma once
// What the game may ask of the device, behind one interface: the window backend, the headless backend
// and tests fill in the hooks; game code cannot tell which one runs.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace engine::platform {

struct DeviceInfo {
  std::string systemLanguage = "en";  // two-letter code
  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  std::string appVersion = "1.0.0";
  std::string appIdentifier = "com.noggle.game";
  std::string networkCountry;  // empty: the telephony service reported nothing
  bool testBuild = false;
};
DeviceInfo& device();

struct Hooks {
  std::function<void(bool on)> textInput;          // show or hide the system keyboard
  std::function<void()> vibrate;                   // one short rumble (or the desktop nudge)
  std::function<void(const std::string&)> openUrl; // store page, mail composer
  std::function<void()> quit;
};
Hooks& hooks();

void vibrate();
void openUrl(const std::string& address);
void quitApplication();

// Local date and time. The clock starts at the given moment (or the real clock) and runs with real time,
// or with the frames in headless runs.
struct LocalTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  long daysSinceEpoch() const;
};
void setClockStart(int64_t epochSecondsLocal);  // "local" seconds: local wall time read as if it were UTC
void useRealClock();
void advanceClock(double seconds);               // headless runs move the clock with the frames
LocalTime localNow();
int64_t localEpochSeconds();
bool parseLocalTime(const std::string& iso, int64_t& out);  // YYYY-MM-DDTHH:MM:SS

// The one seeded source of randomness.
void seedRandom(uint32_t seed);
float randomValue();                 // [0, 1)
int randomRange(int minInclusive, int maxExclusive);
float randomRange(float minInclusive, float maxInclusive);

}  // namespace engine::platform
