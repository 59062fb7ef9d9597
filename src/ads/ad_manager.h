#pragma once
// Rewarded videos for hints: the manager owns the ad client, keeps a video preloaded and pays the reward;
// ADSView is the offer (and the win view's "1 HINT" button), opening the apology view when no video starts.
// The game shows no interstitials: the points where it would (after a win view, once a minute has passed)
// only count an ad.
#include <functional>
#include <memory>

#include "ads/ad_client.h"
#include "engine/reflect.h"

namespace ads {

class ADManager : public engine::Component {
 public:
  inline static ADManager* Instance = nullptr;
  std::unique_ptr<AdClient> configclient;
  bool hasRewardAD = false;  // a rewarded video is known to be ready
  bool isWinView = false;    // the running video was started from the win view
  bool islv63 = false;       // the running video was started from the level 63 puzzle
  float adTime = 0;          // game seconds since the manager started
  // The level 63 puzzle's own reward fly-in: the puzzle sets it (with islv63) when it starts its video.
  std::function<void()> lv63FlyIn;

  bool showRewardAd();
  bool showInterstitialAd();
  void RewardAdOnFinishWithRewarded();
  void RewardAdOnClosed();
  void HasReAD();

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<ADManager>&) {}

 private:
  void onClientInitialised();
  engine::Task pollRewardedVideo();
};

// On a video offer: the watch button.
class ADSView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ADSFallView;  // the apology, opened when no video starts
  bool isWinView = false;                       // this copy belongs to the win view
  void ADSBtn();
  static void describe(engine::ClassBuilder<ADSView>& c);
};

// The win view calls this when it closes: past the first minute, every closing is an interstitial point.
void onWinViewClosed();

}  // namespace ads
