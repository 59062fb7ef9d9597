/*
 * Asks a run of random comparisons, each under a countdown coroutine. nextQuestion draws the
 * numbers, keeps in l whether the left side is larger, and starts clock. Both buttons go through
 * answer, which stops that clock, checks the choice against l and either asks the next question or
 * ends the level. A timeout, a wrong answer and the final right one set end_, which blocks later
 * answers.
 */
#include "levels/volume2/logic_lv163.h"

#include <cstdlib>
#include <string>

#include "engine/platform.h"
#include "framework/outcome.h"
#include "levels/scene_helpers.h"

namespace levels {

namespace outcome = framework::outcome;
using engine::platform::randomRange;

namespace {
constexpr int kMaxDraws = 1000;  // a bound on the redraws; the ranges below always succeed long before it

void write(const engine::Ref<engine::Text>& text, const std::string& s) {
  if (text) text->text = s;
}
// An integer from lo up to hi - 1, or lo when that range is empty.
int drawOr(int lo, int hi) { return hi > lo ? randomRange(lo, hi) : lo; }
}  // namespace

void LogicLv163::Awake() { nextQuestion(); }

// Draws the two terms first, then r from 10 below their sum to 8 above it. For 40+25 that is 55 to
// 73; drawing 65 itself forces a new round, since a tie would have no right answer. Small sums can
// give a negative r.
void LogicLv163::drawSum() {
  for (int i = 0; i < kMaxDraws; ++i) {
    l1 = randomRange(1, 98);
    l2 = drawOr(1, 98 - l1);
    r = randomRange(l1 + l2 - 10, l1 + l2 + 9);
    if (l1 + l2 < 100 && std::abs(l1 + l2 - r) <= 20 && r != l1 + l2) break;
  }
  write(left, std::to_string(l1) + "+" + std::to_string(l2));
  l = r < l1 + l2;
}

void LogicLv163::drawDifference() {
  for (int i = 0; i < kMaxDraws; ++i) {
    l1 = randomRange(2, 98);
    // Keeps l2 below l1, so the difference is at least 1: l1 = 2 makes the range empty and gives
    // l2 = 1.
    l2 = drawOr(1, l1 - 1);
    r = randomRange(l1 - l2 - 10, l1 - l2 + 9);
    if (std::abs(l1 - r - l2) <= 20 && r != l1 - l2) break;
  }
  write(left, std::to_string(l1) + "-" + std::to_string(l2));
  l = r < l1 - l2;
}

void LogicLv163::nextQuestion() {
  a = randomRange(0.0f, 1.0f);
  if (a > 0.5f) drawSum();
  else drawDifference();
  write(right, std::to_string(r));
  // index counts from 1 and names the question on screen, hence the index - 1 in answer.
  ++index;
  StopAllCoroutines();
  StartCoroutine(clock());
}

engine::Task LogicLv163::clock() {
  // This left is the seconds remaining; it hides the Text field of the same name.
  for (int left = 3; left > 0; --left) {
    write(time, "00:00:0" + std::to_string(left));
    co_await engine::wait(1);
  }
  write(time, "00:00:00");
  end_ = true;
  outcome::failAndRestart(*this, f.get(), 0.8f);
}

void LogicLv163::answer(bool saysLeft) {
  if (end_) return;
  // Stopped before judging, so the clock cannot time out a question that has been answered.
  StopAllCoroutines();
  if (saysLeft != l) {
    end_ = true;
    outcome::failAndRestart(*this, f.get());
    return;
  }
  size_t q = static_cast<size_t>(index - 1);
  if (q < hs.size()) show(hs[q], false);
  if (q < ts.size()) show(ts[q], true);
  // Questions 1 to 4 lead to the next one; the fifth falls through to the win.
  if (index < kQuestions) {
    outcome::playRight();
    nextQuestion();
    return;
  }
  end_ = true;
  outcome::succeed(*this, t.get());
}

void LogicLv163::LBtn() { answer(true); }
void LogicLv163::RBtn() { answer(false); }

void LogicLv163::ToWin() { outcome::reportWin(); }
void LogicLv163::ToLose() { outcome::reloadLevel(); }

void LogicLv163::describe(engine::ClassBuilder<LogicLv163>& c) {
  c.field("hs", &LogicLv163::hs).required()
      .field("ts", &LogicLv163::ts).required()
      .field("left", &LogicLv163::left).required()
      .field("right", &LogicLv163::right).required()
      .field("time", &LogicLv163::time).required()
      .field("f", &LogicLv163::f).required()
      .field("t", &LogicLv163::t).required()
      .method("LBtn", &LogicLv163::LBtn)
      .method("RBtn", &LogicLv163::RBtn)
      .method("ToWin", &LogicLv163::ToWin)
      .method("ToLose", &LogicLv163::ToLose)
      .check([](const LogicLv163& l, engine::SelfCheck& out) {
        if (l.hs.size() != kQuestions) out.report("hs", "must list one mark for each of the 5 questions");
        if (l.ts.size() != kQuestions) out.report("ts", "must list one mark for each of the 5 questions");
      });
}
NOGGLE_COMPONENT(LogicLv163)

}  // namespace levels
