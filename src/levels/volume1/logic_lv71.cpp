/*
 * Builds two numbers digit by digit and judges their sum when the last slot fills. NumBtn enters a
 * digit and TakeBack undoes the latest one, so index, digits_, n1 and n2 have to change together.
 * UseCard keeps a parallel stack of played cards, which TakeBack pops along with the digit. Start
 * has to record the look of the empty slots before the first digit replaces it.
 */
#include "levels/volume1/logic_lv71.h"

#include "framework/outcome.h"

namespace levels {

namespace {
constexpr int kLv71Slots = 5;
constexpr int kGoal = 382;
// What a digit in each slot adds to the numbers: slots 0-2 make the hundreds, tens and units of n1,
// slots 3-4 the tens and units of n2.
constexpr int kWeight[kLv71Slots] = {100, 10, 1, 10, 1};
}  // namespace

// Null means the digit has no picture: NumBtn then leaves the slot's look alone but still counts
// the digit.
const engine::SpriteRef* LogicLv71::spriteOf(int digit) const {
  switch (digit) {
    case 1: return &s1;
    case 3: return &s3;
    case 5: return &s5;
    case 6: return &s6;
    case 7: return &s7;
    default: return nullptr;
  }
}

void LogicLv71::Start() {
  // A missing slot gets a blank entry too, which keeps the indexes of empty_ in step with ts.
  for (auto& slot : ts) empty_.push_back(slot ? Empty{slot->sprite, slot->gameObject()->sizeDelta} : Empty{});
}

// Keys 3, 1, 7, 6, 5 give n1 = 300 + 10 + 7 = 317 and n2 = 60 + 5 = 65, and 317 + 65 = 382 wins.
void LogicLv71::NumBtn(int a) {
  if (index >= kLv71Slots) return;
  digits_.push_back(a);
  if (const engine::SpriteRef* sprite = spriteOf(a); sprite && index < static_cast<int>(ts.size()) && ts[index]) {
    ts[index]->setSprite(*sprite);
    ts[index]->SetNativeSize();
  }
  (index < 3 ? n1 : n2) += a * kWeight[index];
  if (++index < kLv71Slots) return;
  framework::outcome::showShield();
  if (n1 + n2 == kGoal) framework::outcome::succeed(*this, _true.get());
  else framework::outcome::failAndRestart(*this, _false.get());
}

void LogicLv71::UseCard(engine::GameObject* card) {
  if (!card) return;
  card->setActive(false);
  cards_.emplace_back(card);
}

void LogicLv71::TakeBack(int slot) {
  // With two slots filled, index is 2 and only slot 1 can be taken back. After the fifth digit the
  // sum has been judged, so nothing can.
  if (index == 0 || index >= kLv71Slots || slot != index - 1) return;
  // Lowered first so that index names the slot being emptied and picks the same number and weight
  // that NumBtn used: taking 7 out of slot 2 turns 317 back into 310.
  --index;
  (index < 3 ? n1 : n2) -= digits_.back() * kWeight[index];
  digits_.pop_back();
  if (index < static_cast<int>(ts.size()) && ts[index] && index < static_cast<int>(empty_.size())) {
    ts[index]->setSprite(empty_[index].sprite);
    // SetNativeSize resized the slot to fit its digit, so the old size has to be restored along
    // with the sprite.
    ts[index]->gameObject()->sizeDelta = empty_[index].size;
  }
  // Keys that are not cards leave this list empty, and then the digit alone is undone.
  if (cards_.empty()) return;
  if (cards_.back()) cards_.back()->setActive(true);
  cards_.pop_back();
}

void LogicLv71::ToWin() { framework::outcome::reportWin(); }
void LogicLv71::ToLose() { framework::outcome::reloadLevel(); }

void LogicLv71::describe(engine::ClassBuilder<LogicLv71>& c) {
  c.field("ts", &LogicLv71::ts)
      .required()
      .field("s1", &LogicLv71::s1)
      .field("s3", &LogicLv71::s3)
      .field("s5", &LogicLv71::s5)
      .field("s6", &LogicLv71::s6)
      .field("s7", &LogicLv71::s7)
      .field("_true", &LogicLv71::_true)
      .field("_false", &LogicLv71::_false)
      .method("NumBtn", &LogicLv71::NumBtn)
      .method("UseCard", &LogicLv71::UseCard)
      .method("TakeBack", &LogicLv71::TakeBack)
      .method("ToWin", &LogicLv71::ToWin)
      .method("ToLose", &LogicLv71::ToLose);
}
NOGGLE_COMPONENT(LogicLv71)

}  // namespace levels
