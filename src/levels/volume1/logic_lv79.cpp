/*
 * Waits for two conditions that may come in either order: onDrop sets objPass, and NumBtn keeps
 * numPass in step with the text. Update wins on the first frame that finds both set, while wrong
 * input fails straight from NumBtn.
 */
#include "levels/volume1/logic_lv79.h"

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr size_t kFullLength = 9;  // three digits and two gaps of three spaces
constexpr const char* kAnswer = "8   8   8";
}  // namespace

void LogicLv79::onDrop() {
  if (dm) dm->setEnabled(false);
  objPass = true;
}

void LogicLv79::NumBtn(int a) {
  if (!i) return;
  std::string& field = i->text;
  if (a == 0 && field.empty()) return;
  // The field grows 1, 5, 9, 13 characters. Once the object is in, a full field takes no more
  // digits; before that, a fourth digit reaches 13 and restarts the level below.
  if (field.size() == kFullLength && objPass) return;
  if (!field.empty()) field += "   ";
  field += std::to_string(a);
  numPass = field == kAnswer;
  if (field.size() > kFullLength || (field.size() == kFullLength && objPass && !numPass))
    framework::outcome::failAndRestart(*this, _false.get());
}

void LogicLv79::Clear() {
  // Has to fall with the text, or a later drop would win with an empty field.
  numPass = false;
  if (i) i->text.clear();
}

void LogicLv79::Update(float) {
  // Update runs each frame, so end keeps the success from being reported again.
  if (end || !objPass || !numPass) return;
  end = true;
  framework::outcome::succeed(*this, _true.get());
}

void LogicLv79::ToWin() { framework::outcome::reportWin(); }
void LogicLv79::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv79::describe(engine::ClassBuilder<LogicLv79>& c) {
  c.field("dm", &LogicLv79::dm)
      .required()
      .field("i", &LogicLv79::i)
      .required()
      .field("_true", &LogicLv79::_true)
      .field("_false", &LogicLv79::_false)
      .method("NumBtn", &LogicLv79::NumBtn)
      .method("Clear", &LogicLv79::Clear)
      .method("ToWin", &LogicLv79::ToWin)
      .method("ToLose", &LogicLv79::ToLose);
}
NOGGLE_COMPONENT(LogicLv79)

}  // namespace levels
