#pragma once
// Level 266: pieces merge in pairs. Dropping one piece of a pair onto the other replaces both with the next piece,
// shown where the piece that was dropped on stood; the third merge wins.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv266 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> h11, h12;  // the first pair
  engine::Ref<engine::GameObject> h21, h22;  // h22 is what the first pair merges into
  engine::Ref<engine::GameObject> h31, h32;  // h32 is what the second pair merges into
  engine::Ref<engine::GameObject> t;

  void Start() override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv266>& c);

 protected:
  void onDrop() override;

 private:
  // Hides a and b and shows `merged` where the one that stayed put stood; returns that place.
  engine::Vec3 merge(engine::GameObject* a, engine::Vec3 aStart, engine::GameObject* b, engine::Vec3 bStart,
                     engine::GameObject* merged);
  engine::Vec3 start11_, start12_, start21_, start22_, start31_;
  int i = 0;  // landings
};

}  // namespace levels
