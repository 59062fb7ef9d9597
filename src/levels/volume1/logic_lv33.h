#pragma once
// An on-screen keypad that only fills the answer field; the level's InputToPassLogic judges it.
// Digit keys stop at maxLength characters and replace a lone "0"; letter and sign keys always append.
#include <string>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv33 : public engine::Component {
 public:
  engine::Ref<engine::InputField> i;
  int maxLength = 4;
  bool is0canFirst = false;
  bool isNeedChangeToBig = false;

  void NumBtn(int a);
  void StrBtn(std::string a);
  void Clear();
  static void describe(engine::ClassBuilder<LogicLv33>& c);
};

}  // namespace levels
