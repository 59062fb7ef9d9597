#pragma once
// Level 199, one per piece of eight: a piece dropped on one of its targets glides onto it, moves under `father`
// where it stays, and can no longer be dragged. A target already taken by another piece does not take a second
// one (the piece goes back). The eighth piece in place shows the success mark and wins. A piece kept out of
// sight (the last pair, in the laundry basket) comes out onto `tipTo` when `TipOut` is called (a tap on the
// basket), and from then on goes back there after a miss. A drop never blocks the other pieces, so the next one
// can be picked up while this one is still gliding.
#include <vector>

#include "engine/reflect.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv199Drag : public framework::LevelDrag {
 public:
  engine::Ref<engine::GameObject> father;  // where a landed piece is kept
  engine::Ref<engine::GameObject> tipTo;   // where TipOut brings the piece (optional)
  inline static int count = 0;              // pieces landed
  static constexpr int kPieces = 8;

  void Start() override;
  void TipOut();
  static void describe(engine::ClassBuilder<LogicLv199Drag>& c);

 protected:
  Rules rules() const override { return {.raisesShield = false, .marksRetry = true, .oneFinger = true}; }
  bool reacts() const override { return !landed_; }
  bool entryOpen(size_t i) const override;
  void hit(const Reach&) override;
  void arrive() override;

 private:
  inline static std::vector<engine::GameObject*> taken_;  // targets that hold a piece, or one on its way
  bool landed_ = false;
  bool tipped_ = false;
};

}  // namespace levels
