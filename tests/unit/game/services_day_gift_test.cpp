/*
 * Checks the daily gift from the date rule up to the screen. The first test drives stepDayLadder
 * with a list of local times and reads the move, the ladder day and the gift flag back from the
 * stores. The second pins the gift for each ladder day, and the last wires a compact view by hand,
 * wakes it and looks at the balance and the tiles. The clock has to be set before the ladder is
 * stepped or the view goes live, since both depend on today's date.
 */
#include <string>

#include "core/game_state.h"
#include "engine/ui.h"
#include "services/day_gift_view_ctr.h"
#include "services/day_ladder.h"
#include "services_test_support.h"

namespace {

using services::LadderMove;

class DayGiftTest : public services_test::ServicesTest {};

// Turns a move into words so that a failed comparison prints something readable.
const char* moveName(LadderMove m) {
  return m == LadderMove::NextDay ? "next day" : m == LadderMove::SameDay ? "same day" : "reset";
}

TEST_F(DayGiftTest, TheLadderFollowsTheLocalDate) {
  struct Step {
    const char* now;
    LadderMove move;
    int ladderDay;
    int giftWaiting;
  } steps[] = {
      {"2026-03-01T09:00:00", LadderMove::Reset, 1, 1},    // first run
      {"2026-03-01T23:59:59", LadderMove::SameDay, 1, 0},
      {"2026-03-02T00:00:00", LadderMove::NextDay, 2, 1},  // midnight starts the next day
      {"2026-03-03T12:00:00", LadderMove::NextDay, 3, 1},
      {"2026-03-04T12:00:00", LadderMove::NextDay, 4, 1},
      {"2026-03-05T12:00:00", LadderMove::NextDay, 5, 1},
      {"2026-03-06T12:00:00", LadderMove::NextDay, 6, 1},
      {"2026-03-07T12:00:00", LadderMove::NextDay, 7, 1},
      {"2026-03-08T12:00:00", LadderMove::NextDay, 1, 1},  // after day 7 the ladder starts again
      {"2026-03-07T12:00:00", LadderMove::SameDay, 1, 0},  // the clock set back
      {"2026-03-09T12:00:00", LadderMove::NextDay, 2, 1},
      {"2026-03-11T08:00:00", LadderMove::Reset, 1, 1},    // 10 March missed
  };
  // The rows share one store, so each continues from the one before and their order matters. After
  // 8 March the clock goes back to the 7th, which counts as the same day; 9 March is then still
  // the next day, so the 8th must have stayed on record. Had the 7th replaced it, the 9th would
  // look like a missed day and reset the ladder.
  for (const Step& s : steps) {
    setClock(s.now);
    LadderMove move = services::stepDayLadder("DayGift", 1);
    EXPECT_EQ(moveName(move), std::string(moveName(s.move))) << s.now;
    EXPECT_EQ(core::encryptedStore().getInt(services::kDayGiftIndexKey, 0), s.ladderDay) << s.now;
    // The stored flag runs the other way round: 0 while a gift waits, 1 when none does. The
    // default of -1 matches neither, so a missing key fails.
    EXPECT_EQ(core::plainStore().getInt(services::kDayGiftHaveKey, -1), s.giftWaiting ? 0 : 1) << s.now;
  }
  setClock("2026-03-11T08:00:00");
  EXPECT_EQ(core::encryptedStore().getInt(services::dayActionKey("DayGift"), -1), services::today());
}

// Days 0 and 8 lie just outside the ladder and must pay nothing.
TEST_F(DayGiftTest, TheSevenDaysPayOneOneTwoTwoTwoThreeFive) {
  int paid[9];
  for (int day = 0; day <= 8; ++day) paid[day] = services::giftForDay(day);
  const int expected[9] = {0, 1, 1, 2, 2, 2, 3, 5, 0};
  for (int day = 0; day <= 8; ++day) EXPECT_EQ(paid[day], expected[day]) << "ladder day " << day;
}

// The compact layout hands the gift out without the flight: today's tile keeps the current look and its
// tick stands at full size at once, and the count has no "x".
TEST_F(DayGiftTest, CompactViewPaysAtOnceWithoutFlight) {
  setClock("2026-03-01T09:00:00");
  auto view = std::make_unique<engine::GameObject>("dayGiftView");
  auto* ctr = view->addComponent<services::DayGiftViewCtr>();
  ctr->isInGameSence = true;
  ctr->isCt = true;
  // Each look gets a distinct sprite name, so the checks below can tell which one a tile was
  // given.
  ctr->ylq.name = "taken";
  ctr->zlq.name = "today";
  ctr->wlq.name = "waiting";
  auto countObj = std::make_unique<engine::GameObject>("Count");
  ctr->hintCount = countObj->addComponent<engine::Text>();
  view->addChild(std::move(countObj));
  for (int day = 1; day <= services::kLadderDays; ++day) {
    auto tile = std::make_unique<engine::GameObject>("Day" + std::to_string(day));
    ctr->bg.push_back(tile->addComponent<engine::Image>());
    for (const char* piece : {"Gift", "Tick", "Todays", "Days", "Hint"}) {
      auto child = std::make_unique<engine::GameObject>(piece);
      // Take the component pointer before the child is moved into the tile; afterwards the local
      // owner is empty, while the object itself stays at the same address.
      if (std::string(piece) == "Tick") ctr->duiGou.push_back(child->addComponent<engine::Image>());
      auto* raw = tile->addChild(std::move(child));
      if (std::string(piece) == "Gift") ctr->weiLingQu.push_back(raw);
      if (std::string(piece) == "Todays") ctr->todays.push_back(raw);
      if (std::string(piece) == "Days") ctr->days.push_back(raw);
      if (std::string(piece) == "Hint") ctr->hints.push_back(raw);
    }
    view->addChild(std::move(tile));
  }
  // The view goes live only once all its fields are wired, because waking it is what pays the
  // gift.
  goLive(std::move(view));
  frames(1);  // the count follows the balance each frame

  EXPECT_EQ(core::GameState::hint.GetValue(), 4);
  EXPECT_EQ(ctr->hintCount->text, "4");
  EXPECT_EQ(core::plainStore().getInt(services::kDayGiftHaveKey, 0), 1);
  // Index 0 is day 1, today's tile. Index 1 is day 2 and serves as the contrast: it must still
  // look untouched.
  engine::Image* tick = ctr->duiGou[0].get();
  EXPECT_TRUE(tick->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(tick->gameObject()->localScale.x, 1.0f);
  EXPECT_FALSE(ctr->hints[0]->activeSelf()) << "no gift item flies in the compact layout";
  EXPECT_FALSE(ctr->weiLingQu[0]->activeSelf());
  EXPECT_TRUE(ctr->weiLingQu[1]->activeSelf());
  EXPECT_EQ(ctr->bg[0]->sprite.name, "today");
  EXPECT_EQ(ctr->bg[1]->sprite.name, "waiting");
  EXPECT_TRUE(ctr->todays[0]->activeSelf());
  EXPECT_FALSE(ctr->days[0]->activeSelf());
}

}  // namespace
