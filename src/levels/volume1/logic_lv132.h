#pragma once
// Two things that cling together: the second one can only be dragged while a finger holds the first, and it
// must be let go of far enough away (280 units) or it springs back. Pulled alone, it stays put and both shake.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv132 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> gl, fq;  // the one to hold and the one to pull away
  engine::Ref<framework::DragMove> dm;     // the drag of fq
  engine::Ref<engine::GameObject> oldFq, newFq;  // how fq looks before and after it is free

  void glD() { glb = true; }
  void glU() { glb = false; }
  void fqD();
  void fqU();
  void Start() override;
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv132>& c);

 private:
  void tugBack();
  bool glb = false, fqb = false;  // held
  bool end = false;               // far enough apart
  bool won = false;
  bool dragging = false;          // dm was on in the last frame
  float glRest = 0, fqRest = 0;   // their turn at rest, which a tug shakes about
};

}  // namespace levels
