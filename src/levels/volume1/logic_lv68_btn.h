#pragma once
// A decoy button of the two-hand level: lifting the finger from it fails the level (the other decoy's picture
// lights up when it is decoy 1, its own when decoy 2).
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv68Btn : public engine::Component {
 public:
  bool isb1 = false;  // this is decoy 1

  unsigned pointerHandlers() const override { return engine::kHandlesDown | engine::kHandlesUp; }
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  static void describe(engine::ClassBuilder<LogicLv68Btn>& c);

 private:
  bool thisClick = false;
};

}  // namespace levels
