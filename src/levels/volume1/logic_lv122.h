#pragma once
// The time of day typed on a keypad as HH MM into four slots. OK compares it with the phone's clock: the
// hour and the minute each read as a number (a leading 0 dropped), so 0 9 0 5 is 9:05. The right time wins,
// any other restarts the level.
#include <string>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv122 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> ts;  // the slots: two hour digits, then two minute digits
  engine::Ref<engine::GameObject> t, f;

  void StrBtn(const std::string& a);
  void Clear();
  void ok();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv122>& c);

 private:
  std::string slot(size_t i) const;
  std::string pair(size_t first) const;  // slots first and first + 1, without a leading 0

  size_t index = 0;  // the next slot to fill
};

}  // namespace levels
