#include "services/rate_dialog.h"

#include "core/game_state.h"
#include "core/stores.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "services/feedback_links.h"

namespace services {

namespace {
constexpr int kMostStars = 5;
constexpr int kRatingReward = 5;
constexpr float kRewardDelay = 1.0f;
// The reward promised but not yet paid: stored with the rating, so a kill (or the system closing the game
// while the store page is in front) before the second is up pays it at the next start instead of losing it.
constexpr const char* kRewardDueKey = "rating_reward_due";

void payDueReward() {
  core::StoreChange pay;
  const int due = core::encryptedStore().getInt(kRewardDueKey, 0);
  if (due <= 0) return;
  core::GameState::hint.ChangeValue(due);
  core::encryptedStore().setInt(kRewardDueKey, 0);
}
}  // namespace

void payRatingRewardStillDue() { payDueReward(); }

void RateDialog::OnEnable() {
  if (allStar) v3 = allStar->localPosition();
}

void RateDialog::ClickStar(int n) {
  starNum = n < 0 ? 0 : n > kMostStars ? kMostStars : n;
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->setActive(static_cast<int>(i) < starNum);
}

void RateDialog::GoToGooglePlay() {
  if (starNum == 0) {
    engine::log::info("rate=0");
    nudgeStarRow();
    return;
  }
  if (starNum < kMostStars) {
    markRated();
    engine::log::info("rate<5");
    close();
    return;
  }
  {
    core::StoreChange rated;
    if (isIndia) payRewardLater();
    rateInStore();
  }
  close();
}

// The reward's timer belongs to no object, so a player who leaves the level within that second still gets it;
// it runs on real time, as a view still open must not hold it back.
void RateDialog::payRewardLater() {
  core::encryptedStore().setInt(kRewardDueKey, core::encryptedStore().getInt(kRewardDueKey, 0) + kRatingReward);
  engine::tween::custom(nullptr, kRewardDelay, [](float) {}).unscaled().onComplete(payDueReward);
}

void RateDialog::Rate() {
  rateInStore();
  close();
}

void RateDialog::E_mail() {
  sendFeedbackMail();
  close();
}

void RateDialog::close() { gameObject()->setActive(false); }

// A short left-right shake of the star row that says "pick a star first". The view stops game time, so the
// moves run on real time, each starting when the one before has had its time.
void RateDialog::nudgeStarRow() {
  if (!allStar) return;
  struct Move {
    float dx, seconds;
  } const moves[] = {{-2, 0.02f}, {2, 0.04f}, {-2, 0.04f}, {2, 0.04f}, {0, 0.02f}};
  float start = 0;
  for (const Move& m : moves) {
    engine::tween::moveLocal(allStar.get(), v3 + engine::Vec3{m.dx, 0, 0}, m.seconds).delay(start).unscaled();
    start += m.seconds;
  }
}

void RateDialog::describe(engine::ClassBuilder<RateDialog>& c) {
  c.field("isIndia", &RateDialog::isIndia)
      .field("allStar", &RateDialog::allStar)
      .field("stars", &RateDialog::stars)
      .method("ClickStar", &RateDialog::ClickStar)
      .method("GoToGooglePlay", &RateDialog::GoToGooglePlay)
      .method("Rate", &RateDialog::Rate)
      .method("E_mail", &RateDialog::E_mail);
}
NOGGLE_COMPONENT(RateDialog)

}  // namespace services
