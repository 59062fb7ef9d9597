#pragma once
// Level 183: a piece sits on the hint button, so the button cannot be pressed. Dragged off it, the button
// works again; dropped well inside the play area (local y between -400 and 400), it lifts the dark overlay
// (Black fades out and lets fingers through), after which the piece no longer moves. The piece is carried up
// into the top bar so it is drawn over the button, and leaves with the level, giving the button back.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv183 : public framework::LevelDrag {
 public:
  engine::Ref<engine::Image> Black;  // the dark overlay

  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;
  static void describe(engine::ClassBuilder<LogicLv183>& c);

 protected:
  Rules rules() const override { return {.raisesShield = false, .oneFinger = true}; }
  bool reacts() const override { return !end; }
  void release() override;

 private:
  void blockHint(bool blocked);
  float levelLocalY();  // the piece's height in the level's own units
  void lightsOn();

  engine::Ref<engine::GameObject> level_;  // the level object the piece came with
  engine::Ref<engine::GameObject> hint_;
  bool end = false;
};

}  // namespace levels
