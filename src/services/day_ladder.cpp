/*
 * Moves a stored gift ladder by comparing today's day number with the one saved under the action's
 * key. The ladder day and taken flag use shared keys, so all actions move the same ladder.
 */
#include "services/day_ladder.h"

#include "core/stores.h"
#include "engine/platform.h"

namespace services {

long today() { return engine::platform::localNow().daysSinceEpoch(); }

LadderMove stepDayLadder(const std::string& actionName, int interval) {
  auto& store = core::encryptedStore();
  core::StoreChange step;
  const std::string actionKey = dayActionKey(actionName);
  long day = today();
  long lastStep = store.getInt(actionKey, -1);
  int ladderDay = store.getInt(kDayGiftIndexKey, 0);
  // With interval 1 and a last step on day 100, day 101 moves on, day 103 restarts at 1, and day
  // 100 or earlier changes no ladder day. A first run reads -1, so the large gap restarts the
  // ladder.
  long gap = day - lastStep;
  if (gap == interval) {
    core::plainStore().setInt(kDayGiftHaveKey, 0);
    store.setInt(kDayGiftIndexKey, ladderDay >= kLadderDays ? 1 : ladderDay + 1);
    store.setInt(actionKey, static_cast<int>(day));
    return LadderMove::NextDay;
  }
  if (gap < 2) {
    core::plainStore().setInt(kDayGiftHaveKey, 1);
    return LadderMove::SameDay;
  }
  core::plainStore().setInt(kDayGiftHaveKey, 0);
  store.setInt(kDayGiftIndexKey, 1);
  store.setInt(actionKey, static_cast<int>(day));
  return LadderMove::Reset;
}

int giftForDay(int ladderDay) {
  static const int kGifts[kLadderDays] = {1, 1, 2, 2, 2, 3, 5};
  if (ladderDay < 1 || ladderDay > kLadderDays) return 0;
  return kGifts[ladderDay - 1];
}

}  // namespace services
