/*
 * Shows the gift ladder and pays out the day's hints when the view is enabled. OnEnable may step
 * the ladder first, which has to happen before the stored day and taken flag are read, since the
 * step changes them. It then lays out the tiles and, if the gift is still due, calls OnClickButton
 * and stores the flag. isTake blocks a second payout by this object, while the stored flag carries
 * over to later openings.
 */
#include "services/day_gift_view_ctr.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "services/day_ladder.h"

namespace services {

namespace {

// Entry of a day (1..7) in a tile list, or null where the view leaves it out.
template <class T>
T* tileEntry(const std::vector<engine::Ref<T>>& list, int day) {
  // Days count from 1 and entries from 0: in a list of five, day 5 reads entry 4 and day 6 gives
  // null.
  if (day < 1 || day > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(day - 1)].get();
}

void setShown(engine::GameObject* obj, bool shown) {
  if (obj) obj->setActive(shown);
}

}  // namespace

void DayGiftViewCtr::reportMissingTiles() {
  size_t n = kLadderDays;
  bool complete = bg.size() >= n && weiLingQu.size() >= n && duiGou.size() >= n && todays.size() >= n &&
                  days.size() >= n && hints.size() >= n;
  // Short lists are only logged, because tileEntry gives null for the gaps and its callers skip
  // them.
  if (!complete)
    engine::log::errorOnce(gameObject()->path() + ": DayGiftViewCtr needs 7 entries in each of bg, weiLingQu, duiGou, "
                           "todays, days and hints");
}

void DayGiftViewCtr::OnEnable() {
  reportMissingTiles();
  showBalance();
  // A view that stays in its scene past midnight hands out the new day's gift too.
  if (isInGameSence && stepDayLadder(actionName, 1) != LadderMove::SameDay) isTake = false;
  // An unset day reads as 1, and the clamp turns a stored 0 into 1 and a 9 into 7, so index always
  // names a ladder day.
  index = std::clamp(core::encryptedStore().getInt(kDayGiftIndexKey, 1), 1, kLadderDays);
  bool giftTaken = core::plainStore().getInt(kDayGiftHaveKey, 0) == 1;
  layOutTiles(giftTaken);
  if (giftTaken) return;
  // Stays in scope to the end of the method, so it spans both the payout and the flag that records
  // it.
  core::StoreChange gift;
  OnClickButton();
  core::plainStore().setInt(kDayGiftHaveKey, 1);
}

void DayGiftViewCtr::Update(float) { showBalance(); }

void DayGiftViewCtr::showBalance() {
  if (!hintCount) return;
  std::string count = std::to_string(core::GameState::hint.GetValue());
  // A balance of 12 shows as "12" in the compact layout and as "x12" otherwise.
  hintCount->text = isCt ? count : "x" + count;
}

void DayGiftViewCtr::layOutTiles(bool giftTaken) {
  // With index 3 and the gift still due, days 1 and 2 are ticked as taken, 3 has today's look
  // without a tick, and 4 to 7 wait.
  for (int day = 1; day <= kLadderDays; ++day) {
    setShown(tileEntry(todays, day), day == index);
    setShown(tileEntry(days, day), day != index);
    if (day < index) showTile(day, TileLook::Taken, true);
    else if (day > index) showTile(day, TileLook::Waiting, false);
    else if (!giftTaken) showTile(day, TileLook::Today, false);
    else showTile(day, isCt ? TileLook::Today : TileLook::Taken, true);
  }
}

void DayGiftViewCtr::showTile(int day, TileLook look, bool ticked) {
  if (auto* tile = tileEntry(bg, day)) tile->sprite = look == TileLook::Taken ? ylq : look == TileLook::Today ? zlq : wlq;
  setShown(tileEntry(weiLingQu, day), !ticked);
  if (auto* tick = tileEntry(duiGou, day)) {
    // Restores full size, since OnClickButton shrinks the tick to zero before its animation.
    tick->fillAmount = 1;
    tick->gameObject()->localScale = {1, 1, 1};
    tick->gameObject()->setActive(ticked);
  }
  setShown(tileEntry(hints, day), false);
}

void DayGiftViewCtr::OnClickButton() {
  if (isTake) return;
  // The hints are added before any animation starts, so the payout does not depend on one
  // finishing.
  core::GameState::hint.ChangeValue(giftForDay(index));
  isTake = true;
  setShown(tileEntry(weiLingQu, index), false);
  engine::Image* tick = tileEntry(duiGou, index);
  engine::Image* tile = tileEntry(bg, index);
  if (tick) {
    tick->fillAmount = 1;
    // The tick is active but has no size until the tween below grows it; the compact layout sets
    // full size directly.
    tick->gameObject()->localScale = {0, 0, 0};
    tick->gameObject()->setAsLastSibling();
    tick->gameObject()->setActive(true);
  }
  if (isCt) {
    if (tick) tick->gameObject()->localScale = {1, 1, 1};
    // Matches layOutTiles, which also keeps today's look on a taken day when isCt is set.
    if (tile) tile->sprite = zlq;
    return;
  }
  flyGiftToCounter(index);
  if (!tick) return;
  // The view may stop game time, so its animations run on real time.
  engine::Ref<engine::Image> tileRef(tile);
  // Copied so that the callback, a second later, need not read this view.
  engine::SpriteRef taken = ylq;
  engine::tween::scaleTo(tick->gameObject(), {1, 1, 1}, 1.0f).unscaled().onComplete([tileRef, taken] {
    if (tileRef) tileRef->sprite = taken;
  });
}

// The gift item shows on its tile for a second, then flies over the whole view to the hint counter.
void DayGiftViewCtr::flyGiftToCounter(int day) {
  engine::GameObject* item = tileEntry(hints, day);
  if (!item) return;
  item->setActive(true);
  // With no counter to fly to, the item stays visible on its tile.
  if (!hintTarget) return;
  engine::Ref<engine::GameObject> itemRef(item), home(item->parent());
  // Read before the item changes parent, so the callback can put it back in its place on the tile
  // for a later opening.
  engine::Vec3 homePosition = item->localPosition();
  item->setParent(gameObject(), true);
  item->setAsLastSibling();
  engine::tween::moveWorld(item, hintTarget->worldPosition(), 1.0f).delay(1.0f).unscaled().onComplete(
      [itemRef, home, homePosition] {
        if (!itemRef) return;
        // Hidden before the check on home, so the item disappears even if its old parent is gone.
        itemRef->setActive(false);
        if (!home) return;
        itemRef->setParent(home.get());
        itemRef->setLocalPosition(homePosition);
      });
}

void DayGiftViewCtr::describe(engine::ClassBuilder<DayGiftViewCtr>& c) {
  c.field("isInGameSence", &DayGiftViewCtr::isInGameSence)
      .field("actionName", &DayGiftViewCtr::actionName)
      .field("isCt", &DayGiftViewCtr::isCt)
      .field("bg", &DayGiftViewCtr::bg)
      .field("ylq", &DayGiftViewCtr::ylq)
      .field("zlq", &DayGiftViewCtr::zlq)
      .field("wlq", &DayGiftViewCtr::wlq)
      .field("weiLingQu", &DayGiftViewCtr::weiLingQu)
      .field("duiGou", &DayGiftViewCtr::duiGou)
      .field("todays", &DayGiftViewCtr::todays)
      .field("days", &DayGiftViewCtr::days)
      .field("hints", &DayGiftViewCtr::hints)
      .field("hintTarget", &DayGiftViewCtr::hintTarget)
      .field("hintCount", &DayGiftViewCtr::hintCount)
      .method("OnClickButton", &DayGiftViewCtr::OnClickButton);
}
NOGGLE_COMPONENT(DayGiftViewCtr)

}  // namespace services
