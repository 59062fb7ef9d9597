#pragma once
// The house video: the game's own rewarded video, a short full-screen tip card with a countdown, made of the
// engine's objects and tweens. It runs on real time, since the views it plays over stop game time, and pays its
// reward when it plays to the end, none when the player closes it early.
#include <functional>
#include <vector>

#include "ads/ad_client.h"
#include "ads/ad_settings.h"
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace ads {

// The clip on screen: counts down, then shows the reward for a moment.
class HouseVideo : public engine::Component {
 public:
  int seconds = 6;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::GameObject> timer, ring, progress, card, bulb, reward, closeButton;
  std::function<void(bool completed)> finished;

  // The close button: ends the clip without its reward.
  void Close();
  void OnEnable() override;

 private:
  engine::Task play();
  void startMotion();
  void showReward();
  void end(bool completed);
  bool ended_ = false;
};

class HouseVideoClient : public AdClient {
 public:
  explicit HouseVideoClient(AdSettings settings);
  ~HouseVideoClient() override;
  void initialise(engine::GameObject* host, std::function<void()> initialised) override;
  void preloadRewardedVideo() override;
  void isRewardedVideoReady(std::function<void(bool ready)> answer) override;
  bool showRewardedVideo() override;
  void setRewardedVideoEvents(std::function<void()> rewardEarned, std::function<void()> dismissed) override;
  // The house client has no interstitial or native formats: their preloads have nothing to fetch.
  void preloadInterstitial(std::function<void()>) override {}
  void preloadNativeAd() override {}
  void release() override;

 private:
  enum class State { Empty, Loading, Ready, Showing };
  // Runs fn after real seconds, on the main thread, unless the client is released first.
  void after(float seconds, std::function<void()> fn);
  void endClip(bool completed);

  AdSettings settings_;
  State state_ = State::Empty;
  engine::Ref<engine::GameObject> host_, clip_;
  std::vector<engine::Tween> timers_;
  std::function<void()> rewardEarned_, dismissed_;
  size_t shown_ = 0;  // clips shown so far: picks the next tip
};

}  // namespace ads
