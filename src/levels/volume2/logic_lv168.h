#pragma once
// Level 168: the dragged object only has a target once two fingers rest on hu at the same time (mian). Dropped on
// its target it tilts, pours (shui runs and shows, then gives way to qi), tilts back and glides home: then the win.
#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv168 : public engine::Component {
 public:
  engine::Ref<framework::DragMove> dm;  // the dragged object
  engine::Ref<engine::GameObject> endp;  // its target once armed
  engine::Ref<engine::Image> hu, hu1, shui, qi;
  engine::Ref<engine::GameObject> m11;  // shown when the drop lands
  engine::Ref<engine::GameObject> tru;  // success mark

  static constexpr float kReach = 1;  // world units from hu, for each of the two fingers
  static constexpr float kWinPause = 0.3f;  // from the pot back home to the win view

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  void mian();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv168>& c);

 private:
  bool bothFingersOnHu() const;
  void endToDo();
  engine::Task pour();
  bool ok = false;
  int listener_ = 0;
};

}  // namespace levels
