/*
 * Keypad presses fill the slots from left to right, and the confirm handler joins them in pairs
 * and compares the text with the local clock. `index` is the shared state: it advances with each
 * accepted press and goes back to 0 on clearing.
 */
#include "levels/volume1/logic_lv122.h"

#include "engine/platform.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr size_t kLv122Slots = 4;
}  // namespace

void LogicLv122::StrBtn(const std::string& a) {
  // Once the slots are full, further presses are ignored until Clear.
  if (index >= ts.size()) return;
  if (ts[index]) ts[index]->text = a;
  ++index;
}

void LogicLv122::Clear() {
  for (auto& slot : ts)
    if (slot) slot->text.clear();
  index = 0;
}

std::string LogicLv122::slot(size_t i) const { return i < ts.size() && ts[i] ? ts[i]->text : std::string(); }

std::string LogicLv122::pair(size_t first) const {
  // Compared as text, and std::to_string writes no leading zero, so the first digit is dropped
  // when it is "0": "0","9" gives "9", "0","0" gives "0", "1","0" stays "10".
  std::string tens = slot(first);
  return tens == "0" ? slot(first + 1) : tens + slot(first + 1);
}

void LogicLv122::ok() {
  engine::platform::LocalTime now = engine::platform::localNow();
  if (pair(0) == std::to_string(now.hour) && pair(2) == std::to_string(now.minute)) framework::outcome::succeed(*this, t.get());
  else framework::outcome::failAndRestart(*this, f.get());
}

void LogicLv122::ToWin() { framework::outcome::reportWin(); }
void LogicLv122::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv122::describe(engine::ClassBuilder<LogicLv122>& c) {
  c.field("ts", &LogicLv122::ts)
      .required()
      .field("t", &LogicLv122::t)
      .required()
      .field("f", &LogicLv122::f)
      .required()
      .method("StrBtn", &LogicLv122::StrBtn)
      .method("Clear", &LogicLv122::Clear)
      .method("ok", &LogicLv122::ok)
      .method("ToWin", &LogicLv122::ToWin)
      .method("ToLose", &LogicLv122::ToLose)
      .check([](const LogicLv122& l, engine::SelfCheck& out) {
        if (l.ts.size() != kLv122Slots) out.report("ts", "needs four slots: two hour digits and two minute digits");
      });
}
NOGGLE_COMPONENT(LogicLv122)

}  // namespace levels
