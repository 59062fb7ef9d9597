#pragma once
// Levels 161, 214, 219 and 326: a grid of cells (4 x 4, or 5 x 5 for 326) that each tap switches on or off; the
// level is won the moment the grid shows its target pattern, and a grid with as many cells lit as the pattern but
// a different picture buzzes. Level 326 starts from a pattern of its own.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv161 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> imgs;  // the cells in row order, top row first
  engine::Ref<engine::GameObject> t;             // success mark
  bool isLv214 = false;
  bool isLv219 = false;
  bool isLv326 = false;

  void Awake() override;
  void btn(int index);
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv161>& c);

  // Rows top to bottom, cells left to right; 1 is a cell that shows.
  static const std::vector<int> answer161, answer214, answer219, answer326, now326;

 private:
  void chooseTables();
  void paint(int index);
  std::vector<int> answer;
  std::vector<int> now;
  bool end_ = false;
};

}  // namespace levels
