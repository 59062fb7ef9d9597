#pragma once
// Choose two of three: each of `a1`..`a3` has a button that sends it gliding to its end point, where it joins
// `p` with a click. Once exactly two are chosen, the framework drag `dm` is armed with the third one's end point as its
// target, and a drop there wins; choosing all three restarts the level. With `dmFrom` set, `dm` is not in the
// scene until it is armed: it walks in from there, and takes the pointer once it has arrived. The choices are
// taps, so a tap on the armed `dm` (DmTapped, bound to a Button on it) sends it to its target like a drop.
#include "engine/reflect.h"
#include "framework/drag_move_base.h"

namespace levels {

class LogicLv189 : public framework::DragMoveBaseDropListener {
 public:
  engine::Ref<engine::GameObject> a1, a2, a3;           // the three choices, each with a button
  engine::Ref<engine::GameObject> a1endp, a2endp, a3endp;  // where each goes when chosen
  bool b1 = false, b2 = false, b3 = false;              // chosen
  engine::Ref<engine::GameObject> p;                    // the chosen ones end up under it
  engine::Ref<framework::DragMoveBase> dm;
  engine::Ref<engine::GameObject> dmFrom;               // optional: where `dm` walks in from when armed
  engine::Ref<engine::GameObject> t, f;                 // success and failure marks

  void Start() override;
  void Abtn(int i);
  void d();  // the drag ignores the pointer
  void u();  // and takes it again
  void DmTapped();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv189>& c);

 protected:
  void onDrop() override;

 private:
  void choose(int i);
  void sat();
  void judgeChoices();
  void arm(const engine::Ref<engine::GameObject>& target);
  void walkIn();
  bool& chosen(int i);
  engine::Ref<engine::GameObject>& choice(int i);
  engine::Ref<engine::GameObject>& endOf(int i);

  bool decided_ = false;
};

}  // namespace levels
