#pragma once
// Level 63: holding on for `time` seconds makes the two dogs step apart, and the level is won when they have.
// The level's own video button offers a rewarded video; its hint arrives with a token flying to the counter.
// Level 240 mode: the hold switches three objects instead. Level 294 mode: the hold makes an object blink and
// slide away, and the level is won when it is gone.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv63 : public engine::Component {
 public:
  inline static LogicLv63* instance = nullptr;
  float time = 3;                               // seconds to hold
  engine::Ref<engine::GameObject> dog1, dog2;   // stepped apart
  engine::Ref<engine::GameObject> t;            // success mark
  engine::Ref<engine::GameObject> dp;           // the token that flies to the hint counter
  bool isLv240 = false;
  engine::Ref<engine::GameObject> g240_1, g240_2, g240_3;
  bool isLv294 = false;
  engine::Ref<engine::GameObject> ls, ls1, ls2;  // level 294: the object that slides away and its two looks
  engine::Ref<engine::GameObject> m1, m2;        // level 294: swapped half a second into the slide
  engine::Ref<engine::Image> progress;           // optional: fills as the hold goes on, so it shows at once
  engine::Ref<engine::GameObject> anger;         // optional: the quarrel's mark, gone once they make peace

  void Start() override;
  void OnDestroy() override;
  void d();
  void u();
  void Update(float dt) override;
  void ADSBtn();
  void ActDp();
  void Swap294();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv63>& c);

 private:
  static engine::GameObject* hintTarget();
  void showProgress();
  void held();
  void stepApart();
  void slideAway294();
  engine::Task blink294();
  engine::Vec3 v3;  // dp's world position at start
  bool b = false;   // held
  float f = 0;      // seconds held
  bool win = false;
};

}  // namespace levels
