#pragma once
// A typed answer: an answer field filled from an on-screen keypad or the keyboard, checked against the
// level's answer. Levels 226 (Spanish), 267 and 299 switch on their own rules with flags.
#include <functional>
#include <map>
#include <string>

#include "engine/callback_list.h"
#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace framework {

// Handlers that run when a typed answer is accepted.
using PassToDo = engine::CallbackList;

class InputToPassLogic : public engine::Component {
 public:
  inline static PassToDo passToDo;

  engine::Ref<engine::InputField> input;
  std::string answer, answerSpanish;
  bool useEnglish = true, useSpanish = false;
  engine::Ref<engine::GameObject> jpEnglish, jpSpanish;
  std::string oriString;
  engine::Ref<engine::GameObject> _true, _false;
  bool isNeedRestart = false;
  bool dontClearAfterFalse = false;
  bool ifNeedShow = false;
  engine::Ref<engine::GameObject> ShowObj;
  bool ifNeedShowAndHide = false;
  engine::Ref<engine::GameObject> HideObj;
  bool isPass = false;
  std::string strText;
  int maxLenth = 7;
  bool is0canFirst = false;
  bool isPointCanFirst = false;
  bool isHavePiont = false;
  bool isNumAnswer = false;
  int i = 0;
  bool isNeedChangeToBig = false;
  bool isNeedAutoPass = false;
  int answerLenth = 0;
  engine::Ref<engine::GameObject> gb;
  bool islv267 = false;
  engine::Ref<engine::GameObject> lv267R, lv267F;
  bool isLv299 = false;
  engine::Ref<engine::GameObject> g299;
  engine::Ref<engine::Image> img299;

  void OKBtn();
  void ClearBtn();
  void Clear();
  void NumBtn(int digit);
  void Point();
  void StrBtn(std::string letter);
  void Add();
  void Unadd();
  void OnValueChanged(std::string text);
  void Win();
  void ToLose();
  void waitForClear();

  void Start() override;
  void checkAnswer(engine::SelfCheck& out) const;
  static void describe(engine::ClassBuilder<InputToPassLogic>& c);

 private:
  const std::string& entry() const;
  void setEntry(const std::string& text);
  bool entryIsFull() const;
  void append(const std::string& text);
  void checkWhenComplete();
  void emptyEntry();
  void useSpanishVersion();
  void placeCursor();
  void startBlink();
  void stopBlink();
  engine::Task blink(int run);
  void judgeDigitRule();
  void judgeExactly();
  void judgeAnswer();
  void acceptAnswer(bool lowerCaseMatch);
  void pauseAfterWrong();
  void clearingWins();
  engine::Task countdown();

  int blinkRun_ = 0;  // a blink sequence runs while its number is the current one
};

}  // namespace framework
