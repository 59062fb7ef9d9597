#pragma once
// A drop of one of the level's DragMove pieces on its goal hides a text and lights a fire; the win is the
// piece's own business.
#include "engine/reflect.h"

namespace levels {

class LogicLv35 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> text;
  engine::Ref<engine::GameObject> fire;

  void Start() override;
  void OnDisable() override;
  static void describe(engine::ClassBuilder<LogicLv35>& c);

 private:
  void lightFire();
  int dropListener_ = 0;
};

}  // namespace levels
