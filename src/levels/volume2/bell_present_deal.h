#pragma once
// Level 184's presents: each attempt the bell is dealt to one of them afresh. A gentle touch wiggles a present
// and, if the bell is inside, rings it (the `ring` picture pops up over it, with its sound); giving a present
// away is a separate act, a drag onto whoever receives it, and only the present with the bell is right.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class BellPresentDeal : public framework::DragMoveBaseDropListener {
 public:
  std::vector<engine::Ref<engine::GameObject>> presents;  // each with a Button and a DragMoveBase
  engine::Ref<engine::GameObject> ring;                   // the ringing bell, placed on the dealt present
  std::string rustle = "rustle";                           // a present without the bell, touched
  engine::Ref<engine::GameObject> _true, _false;

  void Start() override;
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<BellPresentDeal>& c);

 protected:
  void onDrop() override;

 private:
  void touched(size_t i);
  int dealt_ = -1;
  bool decided_ = false;
};

}  // namespace levels
