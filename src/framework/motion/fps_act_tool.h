#pragma once
// A looping frame animation: shows its sprites in turn while the object is active.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace framework {

class FpsActTool : public engine::Component {
 public:
  engine::Ref<engine::Image> img;  // empty: the object's own image
  std::vector<engine::SpriteRef> sprites;
  float perImgTime = 0.2f;
  bool isCt = false;  // the compact-layout copy stands still

  void OnEnable() override;
  static void describe(engine::ClassBuilder<FpsActTool>& c);

 private:
  engine::Task play();
};

}  // namespace framework
