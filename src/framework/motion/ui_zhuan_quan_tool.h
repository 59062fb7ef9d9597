#pragma once
// A constant spin about the picture's centre line (z).
#include "engine/reflect.h"

namespace framework {

class UIZhuanQuanTool : public engine::Component {
 public:
  float perSecond = 0;  // turns per second

  void Update(float dt) override;
  static void describe(engine::ClassBuilder<UIZhuanQuanTool>& c);
};

}  // namespace framework
