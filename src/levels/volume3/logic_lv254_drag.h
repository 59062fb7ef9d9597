#pragma once
// Level 254: number tiles dropped into the four places of the equation (a + b) / c = d. A tile takes the first
// free place in list order within reach and stays there; once the fourth tile has landed the equation is
// checked with whole-number division (a divisor of 0 gives 0): right wins, wrong starts the level over.
// This level shows no level number of its own: a tile with `levelDigit` 0, 1 or 2 is carried up into the top bar
// and stands in for that digit of the level number, drawn in its place, until it is dragged down.
#include <array>
#include <vector>

#include "engine/reflect.h"
#include "framework/level_drag.h"

namespace levels {

class LogicLv254Drag : public framework::LevelDrag {
 public:
  int num = 0;                         // the number on the tile
  engine::Ref<engine::GameObject> f;   // failure mark
  int levelDigit = -1;                 // 0 to 2: stands in the top bar as that digit of the level number
  // endPs (every tile has the same list): first number, second number, divisor, result.

  inline static std::vector<engine::Ref<engine::GameObject>> endPss;  // the places, emptied as tiles take them
  inline static std::array<int, 4> arr{};                              // the number in each place
  inline static int count = 0;                                         // tiles that have landed

  void Start() override;
  void Update(float dt) override;
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv254Drag>& c);

  static constexpr int kPlaces = 4;
  // (a + b) / c in whole numbers, truncated toward zero; 0 when c is 0.
  static int quotient(int a, int b, int c) { return c == 0 ? 0 : (a + b) / c; }

 protected:
  Rules rules() const override { return {.marksRetry = true, .oneFinger = true}; }
  bool entryOpen(size_t i) const override { return i < endPss.size() && endPss[i]; }
  void hit(const Reach& reach) override;
  void arrive() override;

 private:
  void carryIntoTopBar();
  engine::Ref<engine::GameObject> level_;  // the level the tile belongs to, while it stands in the top bar
  bool carried_ = false;
};

}  // namespace levels
