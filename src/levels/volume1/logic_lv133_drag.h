#pragma once
// The free end of a rope, leash or cord: it follows the finger inside the box its length allows, the rope is
// drawn stretched from its anchor to the end while it is dragged, and every release that has not reached the
// goal yet gives the wrong sound and lets the rope fall back to rest.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv133;

class LogicLv133Drag : public framework::LevelDrag {
 public:
  inline static bool isDrag = false;  // a rope end is being dragged

  engine::Ref<engine::GameObject> lineP;         // the rope's anchor
  engine::Ref<engine::GameObject> line;          // the stretched rope, grown upwards from the anchor
  engine::Ref<engine::GameObject> line2;         // follows the stretched rope (its shading)
  engine::Ref<engine::GameObject> oldLine;       // the rope at rest
  engine::Ref<LogicLv133> lv133;

  void Start() override;
  static void describe(engine::ClassBuilder<LogicLv133Drag>& c);

 protected:
  Rules rules() const override { return {.raisesShield = false}; }
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;

 private:
  void stretchRope();
  void restRope();
};

}  // namespace levels
