#pragma once
// Placed in a scene: climbs the daily gift ladder when the scene starts on a new day, then raises its event
// (the scene wires it to opening its gift view).
#include <string>
#include <vector>

#include "engine/reflect.h"

namespace services {

class DayAction : public engine::Component {
 public:
  int dayInterval = 1;
  std::string actionName;
  std::vector<engine::Binding> onActionReached;

  void Start() override;
  static void describe(engine::ClassBuilder<DayAction>& c);
};

}  // namespace services
