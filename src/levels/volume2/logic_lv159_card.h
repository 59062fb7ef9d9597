#pragma once
// Level 159, one of twelve memory cards: a peek at the faces for a second, a shuffle through the middle of the
// table (each card comes back to the place LogicLv159 dealt it), then two cards are turned at a time. A pair leaves the table, a mismatch costs one of three lives and the
// last life lost starts the level over. An open card with no partner turned closes by itself after 2 s. Every card
// also flies off the table when LogicLv159 raises Do (the sweep).
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv159Card : public engine::Component {
 public:
  engine::Ref<engine::GameObject> back;   // shown: face down
  engine::Ref<engine::GameObject> first;  // the face shown during the peek
  engine::Ref<LogicLv159Card> other;      // the card's partner
  int index = 0;    // pair number 1..6
  int doIndex = 1;  // fly-out group 1..4
  std::vector<engine::Ref<engine::GameObject>> hs;  // the three lives
  engine::Ref<engine::GameObject> tru;    // success mark, shown once every pair is found

  bool timeStart = false;
  float t = 0;
  bool thisClick = false;

  static bool cantClick;
  static engine::Ref<LogicLv159Card> firstOne;
  static int nowIndex;
  static int passCount;
  static int h;

  static constexpr int kPairs = 6;
  static constexpr float kOpenSeconds = 2;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  void btn();
  void dealTo(engine::Vec3 place) { home_ = place; }  // where the shuffle puts the card down
  engine::Vec3 home() const { return home_; }
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv159Card>& c);

 private:
  void doFirst();
  void Do();
  void flyOut();
  void pairFound();
  void mismatch();
  void afterPair();
  void afterMismatch();
  void stopTimer();
  engine::Vec3 home_;
  int doListener_ = 0;
  bool flying_ = false;
  engine::Vec3 flyTo_;  // z is the spin
};

}  // namespace levels
