#pragma once
// Level 61: walk the dog right with the left, right and jump buttons. The gap in the middle of the ground
// swallows a dog that walks into it, unless the cover has been dropped over it; past local x 280 the dog
// reaches its goal.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv61Dog : public framework::DragMoveDropListener {
 public:
  engine::SpriteRef dog1, dog2;  // standing; walking and jumping
  engine::Ref<engine::GameObject> tru, fal;
  engine::Ref<framework::DragMove> dm;  // the cover's drag

  void Start() override;
  void Update(float dt) override;
  void LD() { hold(l, true); }
  void LU() { hold(l, false); }
  void RD() { hold(r, true); }
  void RU() { hold(r, false); }
  void Jump();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv61Dog>& c);

 private:
  void onDrop() override;
  void hold(bool& button, bool down);
  void look(const engine::SpriteRef& sprite);
  void face(float yDegrees);
  bool overUncoveredGap() const;
  void fall();
  engine::Ref<engine::Image> dog;
  bool l = false, r = false;  // buttons held
  bool t = false;             // the gap is covered
  bool j = false;             // jumping
  bool end = false;           // falling
  bool win = false;
};

}  // namespace levels
