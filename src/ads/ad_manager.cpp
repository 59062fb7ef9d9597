/*
 * Keeps a rewarded video on hand and pays a hint for one watched to its end. On waking, the
 * manager builds a HouseVideoClient; once that reports ready, it registers for the client's
 * events, asks for a first video and starts a poll that notices a ready video or asks again.
 * ADSView's button starts the video through the shared Instance. The client's events then lead
 * back to the manager, where the win-view and level 63 flags choose the fly-in.
 */
#include "ads/ad_manager.h"

#include "ads/ad_settings.h"
#include "ads/house_video.h"
#include "analytics/analytics_events.h"
#include "core/game_state.h"
#include "core/stores.h"
#include "core/views.h"
#include "engine/log.h"

namespace ads {

namespace {
constexpr float kPollSeconds = 5;
constexpr float kInterstitialAfterSeconds = 60;
}  // namespace

// --- ADManager ---

void ADManager::Awake() {
  Instance = this;
  configclient = std::make_unique<HouseVideoClient>(adSettings());
  engine::Ref<ADManager> self(this);
  configclient->initialise(gameObject(), [self] {
    if (self) self->onClientInitialised();
  });
}

void ADManager::onClientInitialised() {
  configclient->preloadInterstitial([] {});
  engine::Ref<ADManager> self(this);
  // The listeners go in before the first preload, so a video cannot finish with nobody there to
  // pay its reward.
  configclient->setRewardedVideoEvents(
      [self] {
        if (self) self->RewardAdOnFinishWithRewarded();
      },
      [self] {
        if (self) self->RewardAdOnClosed();
      });
  configclient->preloadRewardedVideo();
  StartCoroutine(pollRewardedVideo());
  configclient->preloadNativeAd();
}

// The poll runs on real time: the views that stop the game must not stop the next video from loading.
engine::Task ADManager::pollRewardedVideo() {
  for (;;) {
    HasReAD();
    co_await engine::waitUnscaled(kPollSeconds);
  }
}

// Asking again while a video loads or plays changes nothing, since the client takes a preload
// request only when it is empty. With the default warm-up of 2 seconds, a video requested at one
// poll is found ready at the next, 5 seconds later.
void ADManager::HasReAD() {
  if (hasRewardAD || !configclient) return;
  engine::Ref<ADManager> self(this);
  configclient->isRewardedVideoReady([self](bool ready) {
    if (!self) return;
    if (ready) self->hasRewardAD = true;
    else self->configclient->preloadRewardedVideo();
  });
}

// The client decides from its own state, not from hasRewardAD, so a video that became ready
// between two polls can start.
bool ADManager::showRewardAd() { return configclient && configclient->showRewardedVideo(); }

bool ADManager::showInterstitialAd() {
  core::GameState::innerAdCount.ChangeValue(1);
  return true;
}

void ADManager::RewardAdOnFinishWithRewarded() {
  analytics::logEvent(analytics::kGetPropsTapVideo, {{"ID", "ID"}});
  bool flyingToCounter = isWinView && core::WinViewCTR::insdance;
  {
    // Stored at once and together, so a kill during the win view's fly-in loses nothing; the counter
    // there shows the hint as its bulb lands.
    core::StoreChange reward;
    core::GameState::innerAdCount.ChangeValue(1);
    core::GameState::hint.ChangeValue(1);
  }
  if (isWinView) {
    isWinView = false;
    if (flyingToCounter) core::WinViewCTR::insdance->ActDp();
  } else if (islv63) {
    islv63 = false;
    if (lv63FlyIn) lv63FlyIn();
  }
  hasRewardAD = false;
}

void ADManager::RewardAdOnClosed() { hasRewardAD = false; }

void ADManager::Update(float dt) { adTime += dt; }

void ADManager::OnDestroy() {
  if (configclient) configclient->release();
  configclient.reset();
  // Another manager may have taken over Instance in its own Awake, and that one must stay.
  if (Instance == this) Instance = nullptr;
}

NOGGLE_COMPONENT(ADManager)

// --- ADSView ---

void ADSView::ADSBtn() {
  ADManager* manager = ADManager::Instance;
  if (!manager) engine::log::errorOnce("ads: no ADManager among the services (Scenes/services.json); no video can start");
  if (!manager || !manager->showRewardAd()) {
    if (ADSFallView) ADSFallView->setActive(true);
    return;
  }
  // Set only once a video runs, so a failed start does not mark a later reward as the win view's.
  if (isWinView) manager->isWinView = true;
}

void ADSView::describe(engine::ClassBuilder<ADSView>& c) {
  c.field("ADSFallView", &ADSView::ADSFallView).field("isWinView", &ADSView::isWinView).method("ADSBtn", &ADSView::ADSBtn);
}
NOGGLE_COMPONENT(ADSView)

void onWinViewClosed() {
  ADManager* manager = ADManager::Instance;
  if (manager && manager->adTime > kInterstitialAfterSeconds) manager->showInterstitialAd();
}

}  // namespace ads
