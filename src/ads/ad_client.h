#pragma once
// The ad mediation client as the ad manager uses it (rewarded videos; interstitial and native formats are
// preloaded but the game never shows them). Every callback and event arrives on the main thread.
#include <functional>

namespace engine {
class GameObject;
}

namespace ads {

class AdClient {
 public:
  virtual ~AdClient() = default;
  // Starts the client on the manager's object; `initialised` runs once the client is ready for requests.
  virtual void initialise(engine::GameObject* host, std::function<void()> initialised) = 0;
  virtual void preloadRewardedVideo() = 0;
  // Answers later whether a rewarded video is ready to show.
  virtual void isRewardedVideoReady(std::function<void(bool ready)> answer) = 0;
  // True when the video starts.
  virtual bool showRewardedVideo() = 0;
  // The rewarded video's events: the reward was earned (the video played to its end); the video went away.
  virtual void setRewardedVideoEvents(std::function<void()> rewardEarned, std::function<void()> dismissed) = 0;
  virtual void preloadInterstitial(std::function<void()> dismissed) = 0;
  virtual void preloadNativeAd() = 0;
  // Lets go of everything: no callback or event comes afterwards.
  virtual void release() = 0;
};

}  // namespace ads
