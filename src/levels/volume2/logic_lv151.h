#pragma once
// Level 151: a picture rubbed away, by the finger or (isNeedSmth) by another object moved over a spot, and a
// button pressed, in either order. The rubbing only counts while the probe stays within targetMagnitude of the
// spot; targetDistance world units of it wipe the picture out, fading it on the way. The button once shows `s`
// and slides it 150 units to the left. With both done the success mark shows and the level is won.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv151 : public engine::Component {
 public:
  bool isNeedSmth = false;                 // rub with xiangpi instead of the finger
  engine::Ref<engine::GameObject> xiangpi;
  engine::Ref<engine::GameObject> p;       // the spot
  engine::Ref<engine::Image> zero;         // the picture rubbed away
  float targetMagnitude = 0.3f;            // world units around the spot
  float targetDistance = 2;                // world units of rubbing needed
  engine::Ref<engine::GameObject> s;       // moved by the button
  engine::Ref<engine::GameObject> t;       // success mark
  bool b = false;                          // the button was pressed

  void Update(float dt) override;
  void btn();
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv151>& c);

 private:
  engine::Vec3 probe();
  void rubbed(float alpha);
  void win();
  static constexpr engine::Vec3 kNoSample{999, 999, 999};
  engine::Vec3 lastV = kNoSample;
  engine::Vec3 lastPointer_ = kNoSample;  // where the primary finger last was
  float distance = 0;
  bool missZero = false;
};

}  // namespace levels
