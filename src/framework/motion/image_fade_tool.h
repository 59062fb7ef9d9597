#pragma once
// An alpha twinkle: the image fades between two alphas for as long as it is active.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace framework {

class ImageFadeTool : public engine::Component {
 public:
  float dleTime = 0;  // before the first fade
  float oneTime = 0;  // one fade
  float oriFade = 0, endFade = 0;
  bool needDelay = false;  // random pauses between twinkles

  void OnEnable() override;
  void OnDisable() override;
  static void describe(engine::ClassBuilder<ImageFadeTool>& c);

 private:
  engine::Task twinkle();

  engine::Ref<engine::Graphic> image_;
  engine::Tween fade_;
};

}  // namespace framework
