#pragma once
// A short positional jitter on request, e.g. a wrong answer shaking its card.
#include "engine/reflect.h"

namespace framework {

class Shake : public engine::Component {
 public:
  engine::Vec3 shakeRate{0.03f, 0.03f, 0.03f};  // largest offset per axis, world units
  float shakeTime = 0.5f;
  float shakeDertaTime = 0.07f;  // between two offsets

  void ShakeAct();

  void OnDisable() override;
  static void describe(engine::ClassBuilder<Shake>& c);

 private:
  engine::Task jitter();
  void goHome();

  engine::Vec2 homeAnchored_;  // where the object rests, as it stores it, to return exactly
  bool shaking_ = false;
};

}  // namespace framework
