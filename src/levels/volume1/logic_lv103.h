#pragma once
// Level 103: weights on a two-pan balance. Each weight knows its side (left pan, right pan or off the
// balance); the beam tilts towards the heavier pan and levels when both pans weigh the same. A drop that
// leaves the beam level with nothing on the left pan (so nothing on either) wins.
#include <array>

#include "framework/drag_move_base.h"

namespace levels {

class LogicLv103 : public framework::DragLogic {
 public:
  inline static std::array<int, 3> lr{};  // total weight on the left pan, the right pan, off the balance
  engine::Ref<engine::GameObject> tp;     // the beam
  engine::Ref<engine::GameObject> lv;     // the level's root object
  engine::Ref<engine::GameObject> t;      // success mark
  int sideNow = 2;                        // 0 left pan, 1 right pan, 2 off the balance
  int g = 1;                              // the weight
  bool hasFloor = false;                  // a weight dropped off the balance sets down on the floor
  float floorY = 0;                       // where it then rests, local y under lv

  void OnEnable() override {
    lr = {};
    landings_ = 0;
  }
  void Start() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<LogicLv103>& c);

 protected:
  void press(const engine::PointerEvent& e) override;
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;

 private:
  void tilt(bool checkWin);
  void settleOnPan();
  void restack(int side);
  void setDown();
  bool end = false;
  int landedAt_ = 0;  // when this weight last came down on a pan: later ones lie on top of the pile
  inline static int landings_ = 0;
};

}  // namespace levels
