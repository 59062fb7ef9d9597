#pragma once
// Level 286: three buttons each switch off one of the lights `ds` (it shows `mie`, its button goes); a fourth
// button only goes away. One finger swept to the right pulls the handle `ha` along (0.003 world units a pixel)
// and lifts the lamp a twentieth of that; at local x 600 the lamp shows `dmie`. All three lights and the lamp
// out, in either order, win.
#include <array>
#include <vector>

#include "engine/reflect.h"
#include "engine/ui.h"
#include "levels/volume1/rightward_sweep.h"

namespace levels {

class LogicLv286 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> ds;        // the three lights
  engine::SpriteRef mie;                             // a light switched off
  std::vector<engine::Ref<engine::GameObject>> btns;  // four buttons; the fourth switches nothing
  engine::Ref<engine::Image> deng;                   // the lamp
  engine::SpriteRef dmie;                            // the lamp switched off
  engine::Ref<engine::GameObject> ha;                // the handle
  engine::Ref<engine::GameObject> t;                 // success mark
  bool b = false;                                    // the lamp is off

  void btn(int i);
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv286>& c);

  static constexpr int kLv286Lights = 3;

 private:
  void pull(float dx);
  void winIfAllOut();
  std::array<bool, kLv286Lights> bs{};
  RightwardSweep sweep_;
  bool end_ = false;
};

}  // namespace levels
