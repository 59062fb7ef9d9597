#pragma once
// Level 154: a piece that always glides back, until it has been dropped near a figure three times. Each such
// drop advances a counter picture and makes the figure react for a moment; after the third the figure walks off
// and the piece is given a target, and the piece dropped there wins.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv154 : public framework::LevelDrag {
 public:
  engine::Ref<engine::GameObject> gn1, gn2;  // the figure's two states, gn2 shown for a moment on each drop
  engine::Ref<engine::Image> xn;             // the counter picture
  std::vector<engine::SpriteRef> xns;        // by number of drops, 0 to 3
  engine::Ref<engine::Image> mn;             // the figure that walks off
  std::vector<engine::SpriteRef> mns;        // two walking frames and the last picture
  engine::Ref<engine::GameObject> endp;      // the target given after the third drop
  engine::Ref<engine::GameObject> ht;        // shown when the figure has gone
  engine::Ref<engine::GameObject> t;         // success mark
  std::string countSound;                    // sound effect of each counted drop

  static constexpr int kDrops = 3;
  static constexpr float kNear = 1.5f;  // world units from gn1

  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv154>& c);

 protected:
  void release() override;
  void arrive() override;

 private:
  void count();
  void calmDown();
  engine::Task walkOff();
  int index = 0;  // drops counted
};

}  // namespace levels
