#pragma once
// Level 218: a stamp `dz` sweeps right, left and right again over the target `pg`, each sweep faster than the
// last, and strikes down whenever it comes within 65 of it. The player drags the target (`dm`) aside while the
// stamp comes down: a strike that lands on it starts the level over, and the third sweep's strike missing wins.
// Each miss crosses off one of the stamps drawn in `misses`, so the player sees how many are still to come.
#include <vector>

#include "engine/reflect.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace framework {
class DragMoveBase;
}

namespace levels {

class LogicLv218 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dz;          // the stamp
  engine::Ref<engine::GameObject> pg;          // the target the player moves
  engine::Ref<framework::DragMoveBase> dm;     // the target's drag
  engine::Ref<engine::GameObject> t, f;        // success and failure marks
  std::vector<engine::Ref<engine::GameObject>> misses;  // shown one by one as strikes miss

  void Update(float dt) override;
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv218>& c);

 private:
  struct Sweep {
    float speed;        // local units a second, signed
    float strikeTime;   // seconds the stamp takes to come down (and to rise again)
  };
  static Sweep sweep(int phase);
  bool overTarget() const;
  bool sweptPastTarget(float x, float speed) const;
  void strike(float seconds);
  void landed(float seconds);
  int i = 0;           // sweep phase: 0 right, 1 left, 2 right, 3 done
  bool pause = false;  // a strike is running
  bool b = false;      // this phase has struck
  bool end_ = false;
  size_t missed_ = 0;
  engine::Tween fall_;
};

}  // namespace levels
