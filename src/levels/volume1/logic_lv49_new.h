#pragma once
// Level 49: hold the object for 3 s without leaving its small area; a drag outside the area starts the count
// again. In the level 240 mode the area is another one, the hold counts only while the object is inside it (it
// starts outside and is brought there), and the hold only switches three objects.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv49New : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _true;
  bool isLv240 = false;
  engine::Ref<engine::GameObject> g240_1, g240_2, g240_3;  // level 240: g240_1 hidden, the others shown
  engine::Ref<engine::Image> progress;  // optional: fills as the hold goes on, so it shows at once

  void d();     // finger down on the object
  void u();     // finger up
  void Drag();  // the object was dragged
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv49New>& c);

 private:
  bool outsideArea() const;
  void showProgress();
  bool b = false;  // held
  float f = 0;     // seconds held inside the area
  bool win = false;
};

}  // namespace levels
