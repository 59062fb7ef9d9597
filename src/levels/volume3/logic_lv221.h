#pragma once
// Level 221: the player drags an object (`dm`); the moment `sun` has come down below local y 60 the drag stops
// and the level is won. The object then settles all the way down (`lowY`) and stays in view a moment before the
// win card; let go anywhere higher, it swings on its nail (`Wobble`, bound to the finger's release).
#include "engine/reflect.h"
#include "engine/ui.h"

namespace framework {
class DragMoveBase;
}

namespace levels {

class LogicLv221 : public engine::Component {
 public:
  engine::Ref<framework::DragMoveBase> dm;  // the drag that moves it
  engine::Ref<engine::GameObject> sun;      // the object watched
  engine::Ref<engine::GameObject> t;        // success mark
  float lowY = -420;                        // local y it settles at once the price is down

  void Update(float dt) override;
  void Wobble();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv221>& c);

 private:
  bool end = false;
  bool wobbling_ = false;
};

}  // namespace levels
