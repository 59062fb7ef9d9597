#pragma once
// Level 167: whack-a-mole. A mole pops up from one of four holes at a time; the hammer swings at the hole tapped,
// but the mole always ducks first. Dragging the mole that is up freezes the game (t), and laid on the block under
// the hammer it is bonked at last (over): the win.
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class LogicLv167 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> stones;  // hidden while a mole is dragged
  std::vector<engine::Ref<engine::Image>> gs;           // the moles in their holes
  std::vector<engine::Ref<engine::GameObject>> endps;   // the hammer's strike point per hole
  engine::Ref<engine::GameObject> cz;                   // the hammer
  engine::SpriteRef g1, g2;                             // mole, bonked mole
  engine::Ref<engine::GameObject> tru;                  // success mark
  int index = 0;  // the hole that is up

  static constexpr int kHoles = 4;
  static constexpr float kDown = -210;

  void Awake() override;
  void btn(int a);
  void s();
  void t();
  void over();
  void showStones(bool on);
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv167>& c);

 private:
  engine::Task popping();
  engine::Task strike();
  void stopCurrent();
  void rise(int hole);
  void sink(int hole);
  engine::GameObject* mole(int hole) const;
  void look(int hole, const engine::SpriteRef& sprite);
  int temp = 4;  // the previous hole; 4 is none
  bool isAgain = false;
  bool isc = false;
  engine::Vec3 czv;
  engine::Tween t1, t2;
};

}  // namespace levels
