/*
 * Builds an answer digit by digit in the text of i, which is the only copy: what is shown is what
 * gets compared. OKBtn() either wins or puts up the shield and schedules waitForClear(), which
 * takes the shield down and resets the field and the keys.
 */
#include "levels/volume1/logic_lv95.h"

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr const char* kInfinity = "\u221E";
constexpr float kClearDelay = 0.5f;  // how long a wrong answer stays on show
}  // namespace

void LogicLv95::NumBtn(int a) {
  if (!i) return;
  i->text += std::to_string(a);
  // The whole field is compared, so 0, 0 becomes the sign while 1, 0, 0 stays "100". Digits typed
  // later are added after the sign.
  if (i->text == "00") i->text = kInfinity;
}

// Only keys listed in gs are shown again by showAllKeys(), so a key hidden here has to be in that
// list.
void LogicLv95::hideBtn(engine::GameObject* g) {
  if (g) g->setActive(false);
}

void LogicLv95::showAllKeys() {
  for (auto& key : gs)
    if (key) key->setActive(true);
}

void LogicLv95::Clear() {
  if (i) i->text.clear();
  showAllKeys();
}

void LogicLv95::OKBtn() {
  if (!i) return;
  if (i->text == answer) {
    framework::outcome::succeed(*this, _true.get(), 0.8f, &LogicLv95::Win);
    return;
  }
  // A wrong answer is only marked and shaken off: no sound, and the keypad is back half a second later.
  framework::outcome::replayMark(_false.get());
  if (shakeOnWrong) shakeOnWrong->ShakeAct();
  framework::outcome::showShield();
  framework::outcome::markRetry();
  // The shield shown above stays up until this call runs, so the two belong together.
  Invoke(&LogicLv95::waitForClear, kClearDelay);
}

void LogicLv95::waitForClear() {
  framework::outcome::hideShield();
  Clear();
}

void LogicLv95::Win() { framework::outcome::reportWin(); }

void LogicLv95::describe(engine::ClassBuilder<LogicLv95>& c) {
  c.field("gs", &LogicLv95::gs)
      .required()
      .field("i", &LogicLv95::i)
      .required()
      .field("answer", &LogicLv95::answer)
      .required()
      .field("_true", &LogicLv95::_true)
      .required()
      .field("_false", &LogicLv95::_false)
      .required()
      .field("shakeOnWrong", &LogicLv95::shakeOnWrong)
      .method("NumBtn", &LogicLv95::NumBtn)
      .method("hideBtn", &LogicLv95::hideBtn)
      .method("Clear", &LogicLv95::Clear)
      .method("OKBtn", &LogicLv95::OKBtn)
      .method("Win", &LogicLv95::Win);
}
NOGGLE_COMPONENT(LogicLv95)

}  // namespace levels
