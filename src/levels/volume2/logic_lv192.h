#pragma once
// Two four-state selectors and a power switch. The lower selector's lights (`xiaLs`) are on exactly while the
// switch is, the upper selector's (`shangLs`) while the switch is on and the lower selector stands at 3. Switch on,
// lower at 3 and upper at 1 fades `b` in and wins. While the switch is on and the upper selector stands at one
// of `loudShangs`, `wail` shows: the radio is too loud for the baby. With `lightsByShang` set, only as many of
// `xiaLs` light as it gives for the upper selector's state, so the lights read as a volume meter.
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv192 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> shangs, xias;    // the four states of each selector
  std::vector<engine::Ref<engine::GameObject>> shangLs, xiaLs;  // three lights each
  engine::Ref<engine::GameObject> lg;                           // the switch, lit
  engine::Ref<engine::Image> b;                                 // faded in at the end
  engine::Ref<engine::GameObject> t;                            // success mark
  engine::Ref<engine::GameObject> wail;                         // shown while the radio plays loud
  std::vector<int> loudShangs;                                  // the upper states that are loud
  std::vector<int> lightsByShang;                               // how many of xiaLs each upper state lights

  void Start() override;
  void Update(float dt) override;
  void btnXia();
  void btnShang();
  void btnL();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv192>& c);

 private:
  void finish();
  bool playsLoud() const;
  void showMeter();
  void won();
  int shang = 0, xia = 0;
  bool l = false, end = false;
};

}  // namespace levels
