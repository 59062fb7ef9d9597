#pragma once
// Three buttons that must be down together: a press counts for half a second, and the level is won the
// moment all three count at once. While a press counts, its button's glow is on; when the last press runs out
// short of all three, the wrong sound plays and `lapse` shakes (the genie shakes his head).
#include <array>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/motion/shake.h"

namespace levels {

class LogicLv96 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ts;     // shown on success
  std::vector<engine::Ref<engine::GameObject>> glows;  // one per button, on while its press counts
  engine::Ref<framework::Shake> lapse;                 // shaken when a press runs out unanswered

  void btn(int index);
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv96>& c);

 private:
  static constexpr int kButtons = 3;
  void setGlow(int index, bool on);
  void lapsed();

  std::array<bool, kButtons> bs{};         // the button was pressed within the last half second
  std::array<float, kButtons> countsFor{};  // seconds each press still counts
  bool end = false;
};

}  // namespace levels
