#pragma once
// Modal views and the hint displays.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace core {

// On each pop-up: keeps the modal flags, stops game time where asked, closes on Back or its close button.
class AllViewTool : public engine::Component {
 public:
  bool isStopGame = false;
  bool isSonView = false;
  bool isUseBackClose = false;
  void CloseBtn();
  void OnEnable() override;
  void OnDisable() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<AllViewTool>& c);
};

class WinViewCTR : public engine::Component {
 public:
  inline static WinViewCTR* insdance = nullptr;
  engine::Ref<engine::GameObject> dp, targetDp;
  engine::Vec3 v3;
  void Next();
  void ActDp();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<WinViewCTR>& c);

 private:
  bool tookDpPosition_ = false;
};

}  // namespace core
