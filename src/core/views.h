#pragma once
// Modal views and the hint displays.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace core {

// On each pop-up: keeps the modal flags, stops game time where asked, closes on Back or its close button.
// Open views stack up in the order they opened; Back reaches only the topmost, and the flags and the game-time
// scale follow every view that is open, so one view opening while another closes leaves them right.
class AllViewTool : public engine::Component {
 public:
  bool isStopGame = false;
  bool isSonView = false;
  bool isUseBackClose = false;
  void CloseBtn();
  // The view that opened last and is still open, or null.
  static AllViewTool* topmost();
  // Whether the view on this object is the one Back reaches (true for an object that is no view).
  static bool isTopmost(const engine::GameObject* view);
  void OnEnable() override;
  void OnDisable() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<AllViewTool>& c);

 private:
  static void refreshFlags();
  inline static std::vector<engine::Ref<AllViewTool>> openViews_;
};

class WinViewCTR : public engine::Component {
 public:
  inline static WinViewCTR* insdance = nullptr;
  engine::Ref<engine::GameObject> dp, targetDp;
  engine::Vec3 v3;
  void Next();
  // The reward fly-in of a watched video, whose hint is already stored: the hint counter shows it when the bulb
  // lands, or when the view closes first.
  void ActDp();
  // Stored hints the counter does not show yet, their bulbs still flying.
  static int hintsArriving();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<WinViewCTR>& c);

 private:
  void landRewards();
  bool tookDpPosition_ = false;
  int hintsInFlight_ = 0;
};

}  // namespace core
