#pragma once
// Level 268: a container that must be opened first (`btn`: `gzGuan` off, `gzKai` on), then shaken five times;
// each shake shows the next of `gs`, and the fifth wins. A shake is a jolt of the device's acceleration; after a
// counted one the logic rests for 0.7 s, so one long shake counts once. While the container is still shut a
// shake counts nothing, but the shut container wobbles, so the player sees the phone was heard.
#include <vector>

#include "engine/math.h"
#include "engine/reflect.h"

namespace levels {

class LogicLv268 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> gs;  // shown one per counted shake
  engine::Ref<engine::GameObject> gzKai;            // the container open
  engine::Ref<engine::GameObject> gzGuan;           // the container shut
  engine::Ref<engine::GameObject> t;                // success mark

  void btn();
  void actStop() { isAct = false; }
  void Update(float dt) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv268>& c);

 private:
  // The jolt since the previous frame, in units of gravity; the reading is kept every frame.
  float readJolt();
  void countShake();

  bool gz = false;
  engine::Vec3 previousAcc_;
  bool haveReading_ = false;
  bool isAct = false;
  bool end = false;
  int i = 0;
};

}  // namespace levels
