/*
 * Runs a tap-to-toggle picture puzzle on flat tables of 0 and 1. Awake copies the target and the
 * starting state chosen by the level flags; btn then flips one entry of now, repaints that one
 * cell and compares the whole table with answer. now and imgs share their index, so both must be
 * in the same row order. Once the tables match, end_ turns further taps away.
 */
#include "levels/volume2/logic_lv161.h"

#include <algorithm>

#include "framework/control_sound.h"
#include "framework/outcome.h"

namespace levels {

// clang-format off
const std::vector<int> LogicLv161::answer161 = {0, 0, 0, 0,
                                                0, 0, 1, 0,
                                                0, 1, 1, 0,
                                                1, 1, 1, 1};
const std::vector<int> LogicLv161::answer214 = {1, 0, 0, 1,
                                                0, 1, 0, 0,
                                                0, 0, 1, 0,
                                                0, 0, 0, 1};
const std::vector<int> LogicLv161::answer219 = {0, 0, 0, 0,
                                                1, 1, 1, 1,
                                                1, 0, 0, 0,
                                                0, 0, 0, 0};
const std::vector<int> LogicLv161::answer326 = {1, 0, 1, 0, 1,
                                                0, 1, 1, 1, 0,
                                                1, 1, 0, 1, 1,
                                                0, 1, 1, 1, 0,
                                                1, 0, 1, 0, 1};
// The 7 cells lit here also belong to answer326, which has 16, so the shortest solution is to tap
// the 9 missing ones.
const std::vector<int> LogicLv161::now326 = {1, 0, 1, 0, 0,
                                             0, 0, 1, 0, 0,
                                             0, 0, 0, 1, 1,
                                             0, 1, 0, 0, 0,
                                             1, 0, 0, 0, 0};
// clang-format on

void LogicLv161::Awake() { chooseTables(); }

// At most one flag may be set: answer takes the first true one in the order 214, 219, 326, while
// now looks at isLv326 alone. With no flag set, the table of level 161 is used and now starts as
// 16 zeros.
void LogicLv161::chooseTables() {
  answer = isLv214 ? answer214 : isLv219 ? answer219 : isLv326 ? answer326 : answer161;
  now = isLv326 ? now326 : std::vector<int>(answer.size(), 0);
}

// Shows the state through alpha alone. Only btn calls this, so a cell looks as the scene set it
// until it is tapped.
void LogicLv161::paint(int index) {
  auto& cell = imgs[static_cast<size_t>(index)];
  if (cell) cell->color = {1, 1, 1, now[static_cast<size_t>(index)] ? 1.0f : 0.0f};
}

void LogicLv161::btn(int index) {
  // Checked against both lists, since imgs is filled from the scene and may differ in length from
  // now.
  if (end_ || index < 0 || index >= static_cast<int>(now.size()) || index >= static_cast<int>(imgs.size())) return;
  now[static_cast<size_t>(index)] = 1 - now[static_cast<size_t>(index)];
  paint(index);
  // In level 161, whose pattern has 7 lit cells, a wrong board with 7 lit buzzes, while one with 6
  // or 8 only clicks.
  if (now != answer) {
    // As many cells lit as the pattern has, but not the pattern: the board says so, so a finished but wrong
    // picture does not look like one still being drawn.
    if (std::count(now.begin(), now.end(), 1) == std::count(answer.begin(), answer.end(), 1)) framework::outcome::playWrong();
    else if (framework::ControlSound::instance) framework::ControlSound::instance->PlayEffect("click");
    return;
  }
  end_ = true;
  framework::outcome::succeed(*this, t.get());
}

void LogicLv161::ToWin() { framework::outcome::reportWin(); }

void LogicLv161::describe(engine::ClassBuilder<LogicLv161>& c) {
  c.field("imgs", &LogicLv161::imgs).required()
      .field("t", &LogicLv161::t).required()
      .field("isLv214", &LogicLv161::isLv214)
      .field("isLv219", &LogicLv161::isLv219)
      .field("isLv326", &LogicLv161::isLv326)
      .method("btn", &LogicLv161::btn)
      .method("ToWin", &LogicLv161::ToWin)
      .check([](const LogicLv161& l, engine::SelfCheck& out) {
        // The three 4 x 4 patterns have 16 entries each, so the size of answer161 serves for all
        // of them; 326 needs 25.
        size_t cells = l.isLv326 ? answer326.size() : answer161.size();
        if (l.imgs.size() != cells) out.report("imgs", "must list " + std::to_string(cells) + " cells, one per square of the grid");
      });
}
NOGGLE_COMPONENT(LogicLv161)

}  // namespace levels
