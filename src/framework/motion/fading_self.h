#pragma once
// Pop-and-fade: each time the object is shown it pops in from nothing and/or fades out and hides itself.
// A failure mark replays it on every wrong tap.
#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace framework {

class FadingSelf : public engine::Component {
 public:
  engine::Ref<engine::Image> i;  // empty: the object's own image
  float fadingTime = 0.5f;       // set back to 0.5 each time the object is shown
  bool isNeedFading = true;      // fade out, then hide
  bool isNeedBig = true;         // pop in from scale 0 first
  engine::Vec3 v;                // the local scale when first shown

  void OnEnable() override;
  void OnDisable() override;
  static void describe(engine::ClassBuilder<FadingSelf>& c);

 private:
  engine::Tween fadeOutThenHide(engine::GameObject* picture);

  bool scaleKnown_ = false;
  engine::Tween pop_, fade_;
};

}  // namespace framework
