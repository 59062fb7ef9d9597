#pragma once
// A piece for the shared slots of a LogicLv138: a tap turns it half round (to its answer side or away from it),
// and a drop puts it in the first free slot within reach. Level 138: once all three are in, all three must show
// their answer side. Mode 236: the second piece in wins. Mode 226: each piece belongs in its own slot, pieces
// can be moved again (a piece leaving a slot frees it), and once all three are placed every landing judges the
// arrangement.
#include <string>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv138Drag : public framework::LevelDrag {
 public:
  inline static int trueNum = 0;   // pieces in, showing their answer side
  inline static int allNum = 0;    // pieces in
  inline static bool istrue = true;

  bool isLv226 = false, isLv236 = false;
  bool isTrueAnswer = false;  // shows its answer side now
  int indexSelf = 0;          // mode 226: its own slot
  engine::Ref<engine::GameObject> t, f;
  std::string landSound;  // effect played when a piece settles in a slot without deciding the level

  void Start() override;
  void btn();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv138Drag>& c);

 protected:
  Rules rules() const override {
    return {
        .raisesShield = false,  // the next picture may be picked up while this one glides onto its hook
        .worldOrigin = true,
        .backLowersAtOnce = true,
        .keepsInBox = false,
    };
  }
  void release() override;
  void hit(const Reach& reach) override;
  void arrive() override;

 private:
  void judge138();
  void judge226();
  void disableButton();
  void playLanding();
  int endpIndex = -1;  // the slot it is in
  bool isMoved = false;  // mode 226: counted in allNum
};

}  // namespace levels
