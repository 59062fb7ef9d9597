#pragma once
// One of three pieces that share three slots: each slot takes one piece, a piece dropped near no free slot
// glides back, and the level is won once all three slots are taken.
#include <vector>

#include "framework/drag_move_base.h"

namespace levels {

class LogicLv86Drag : public framework::DragLogic {
 public:
  inline static std::vector<bool> bs86;  // slot taken, one per endPs entry
  engine::Ref<engine::GameObject> t;      // success mark

  void Start() override;
  void Update(float) override;
  static void describe(engine::ClassBuilder<LogicLv86Drag>& c);

 protected:
  void press(const engine::PointerEvent& e) override { takeHold(e); }
  void dragTo(const engine::PointerEvent& e) override;
  void release() override { judgeRelease(); }
  void accept(const Reach& reach) override;
  bool entryOpen(size_t i) const override { return i >= bs86.size() || !bs86[i]; }

 private:
  void settle();
  bool end = false;
};

}  // namespace levels
