#pragma once
// Level 279's falling item: it drops to the ground (local y -450) in 5 s from the moment it appears. A finger
// on it holds it still; a drag takes it out of the fall for good. Dropped inside its own half of the board
// (left: -350 < x < 0, right: 0 < x < 350, both -330 < y < 400) it is sorted and stays there; dropped anywhere
// else, or left to reach the ground, it starts the level over.
#include "engine/callback_list.h"
#include "engine/reflect.h"
#include "engine/tween.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv279Darg : public framework::LevelDrag {
 public:
  bool isLeft = false;
  engine::Ref<engine::GameObject> f;  // failure mark

  inline static engine::CallbackList EndDrogToDo;        // an item was sorted
  inline static engine::CallbackList TouchMaxOrMinToDo;  // part of the drag pattern; this level never calls it

  void Start() override;
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv279Darg>& c);

  static constexpr float kGroundY = -450;
  static constexpr float kFallSeconds = 5;

  // Whether a local position lies inside the half of the board an item belongs to.
  static bool insideSide(engine::Vec3 p, bool left);

 protected:
  void press(const engine::PointerEvent& e) override;
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;

 private:
  void fail();
  engine::Tween tt;
  bool done_ = false;
};

}  // namespace levels
