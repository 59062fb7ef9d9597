#pragma once
// Level 10: an object that hides a picture inside. After 15 world units of travel (moved about with a finger,
// or jiggled by shaking the phone) the hidden picture shows and drops out onto the scene. Another logic
// decides the win.
#include "engine/reflect.h"
#include "engine/ui.h"
#include "levels/volume1/travelled_path.h"

namespace levels {

class LogicLv10 : public engine::Component {
 public:
  engine::Ref<engine::Image> c;           // the hidden picture, its image disabled in the template
  engine::Ref<engine::GameObject> father;  // where the picture goes once it is out

  void Start() override;
  void Update(float dt) override;
  static void describe(engine::ClassBuilder<LogicLv10>& c);

  static constexpr float kPathToRelease = 15;  // world units

 private:
  void release();

  TravelledPath path_;
  bool end = false;
};

}  // namespace levels
