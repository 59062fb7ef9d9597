#pragma once
// A keypad whose keys each work once: a key hides itself after its press, and two zeros typed first run
// together into the infinity sign. OK compares the field with the level's answer; a wrong one is marked,
// then the field empties and every key comes back.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "framework/motion/shake.h"
#include "engine/ui.h"

namespace levels {

class LogicLv95 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> gs;  // the digit keys
  engine::Ref<engine::Text> i;                      // the typed field
  std::string answer;
  engine::Ref<engine::GameObject> _true, _false;
  engine::Ref<framework::Shake> shakeOnWrong;  // shaken "no" on a wrong answer, which makes no sound

  void NumBtn(int a);
  void hideBtn(engine::GameObject* g);
  void Clear();
  void OKBtn();
  void Win();
  static void describe(engine::ClassBuilder<LogicLv95>& c);

 private:
  void waitForClear();
  void showAllKeys();
};

}  // namespace levels
