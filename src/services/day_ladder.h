#pragma once
// The seven-day gift ladder: which day of the ladder today is, and what each day pays.
#include <string>

namespace services {

inline constexpr int kLadderDays = 7;
inline const char* kDayGiftIndexKey = "day_gift_index";  // encrypted: ladder position 1..7
inline const char* kDayGiftHaveKey = "day_gift_have";    // plain: 1 once today's gift is handled
inline std::string dayActionKey(const std::string& actionName) { return "day_action_" + actionName; }

// Whole local days since 1 January 1970.
long today();

enum class LadderMove {
  NextDay,  // the ladder climbed one step and a gift waits
  SameDay,  // today is already handled (or the clock went back): nothing waits
  Reset,    // first run or a missed day: back to day 1 and a gift waits
};
// Moves the ladder for today as seen by the named action; interval is the day difference that counts as
// "the next day".
LadderMove stepDayLadder(const std::string& actionName, int interval);

// Hints handed out on a ladder day (1..7): 1, 1, 2, 2, 2, 3, 5.
int giftForDay(int ladderDay);

}  // namespace services
