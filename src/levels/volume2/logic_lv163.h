#pragma once
// Level 163: five quick questions, each against its own 3 s clock: is the sum or difference on the left larger
// than the number on the right? Five right answers win; a wrong answer or a question left to time out starts the
// level over.
#include <vector>

#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace levels {

class LogicLv163 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> hs, ts;  // per question: hidden and shown on a right answer
  engine::Ref<engine::Text> left, right, time;
  engine::Ref<engine::GameObject> f;  // failure mark
  engine::Ref<engine::GameObject> t;  // success mark

  static constexpr int kQuestions = 5;

  void Awake() override;
  void LBtn();
  void RBtn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv163>& c);

 private:
  void nextQuestion();
  void drawSum();
  void drawDifference();
  void answer(bool saysLeft);
  engine::Task clock();
  int l1 = 0, l2 = 0, r = 0;
  float a = 0;
  int index = 0;
  bool l = false;
  bool end_ = false;
};

}  // namespace levels
