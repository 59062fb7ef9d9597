#pragma once
// Two racers on two rides, and a race that always goes the same way: the first ride is the faster. Before the
// start a racer can be dragged onto the other ride, and the two swap places; the race is won only after the
// swap. Once the race has started, or the swap is made, nothing can be dragged.
#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv140Drag : public framework::LevelDrag {
 public:
  inline static bool start = false;  // the race has started
  inline static bool move = false;   // the swap was made

  bool isNum1 = false;                      // this piece rides with runner 1
  engine::Ref<engine::GameObject> otherOne;  // the other piece
  engine::Ref<engine::GameObject> otherEndp;  // where the other piece goes in a swap
  engine::Ref<engine::Image> m1, m2;          // the two runners
  engine::SpriteRef m11, m12, m21, m22;       // their two frames each
  engine::Ref<engine::GameObject> t;

  void Start() override;
  void btn();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv140Drag>& c);

 protected:
  Rules rules() const override { return {.raisesShield = false}; }
  bool reacts() const override { return !start && !move; }
  void hit(const Reach&) override;
  void arrive() override { arrivalEffects(); }

 private:
  engine::Task frames();
  void finished();
  bool running = false;
};

}  // namespace levels
