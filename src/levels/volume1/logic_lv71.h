#pragma once
// Five digit keys fill five slots: a three-digit number over a two-digit one. After the fifth digit the two are
// added up; 382 wins, any other sum restarts the level. Each key may be a card used once (UseCard), and the card
// last played can be taken back from its slot (TakeBack) until the fifth is in.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv71 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> ts;  // the digit slots, in entry order
  engine::SpriteRef s1, s3, s5, s6, s7;         // the digits a slot can show
  engine::Ref<engine::GameObject> _true, _false;

  void NumBtn(int a);
  void UseCard(engine::GameObject* card);  // a card key leaves the table once it is played
  void TakeBack(int slot);                 // a tap on the last filled slot returns its card to the table
  void Start() override;
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv71>& c);

 private:
  const engine::SpriteRef* spriteOf(int digit) const;

  struct Empty {
    engine::SpriteRef sprite;
    engine::Vec2 size;
  };
  std::vector<Empty> empty_;                       // each slot's look before a digit went in
  std::vector<int> digits_;                        // the digits entered, in order
  std::vector<engine::Ref<engine::GameObject>> cards_;  // the cards played, in order

  int index = 0;  // slots filled
  int n1 = 0;     // the three-digit number
  int n2 = 0;     // the two-digit number
};

}  // namespace levels
