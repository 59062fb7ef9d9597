#pragma once
// A finished drop swaps one picture for another; another logic of the template decides the level.
#include "engine/reflect.h"

namespace levels {

class LogicLv15 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gt;    // hidden by a drop
  engine::Ref<engine::GameObject> shit;  // shown by a drop

  void OnEnable() override;
  void OnDisable() override;
  static void describe(engine::ClassBuilder<LogicLv15>& c);

 private:
  void swapPictures();
  int dropListener_ = 0;
};

}  // namespace levels
