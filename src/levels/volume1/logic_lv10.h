#pragma once
// Level 10: an object that hides a picture inside. Every frame the path it travels is added up (not the
// distance from where it started), so shaking it back and forth counts; after 15 world units of travel the
// hidden picture shows and drops out onto the scene. Moving the object with a finger is a drag logic's job;
// shaking the phone jiggles it in place, which travels the same path. Another logic decides the win.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv10 : public engine::Component {
 public:
  engine::Ref<engine::Image> c;           // the hidden picture, its image disabled in the template
  engine::Ref<engine::GameObject> father;  // where the picture goes once it is out

  void Start() override;
  void Update(float dt) override;
  static void describe(engine::ClassBuilder<LogicLv10>& c);

  static constexpr float kPathToRelease = 15;  // world units
  static constexpr float kShakeChange = 0.8f;   // change of acceleration between two frames that is a shake
  static constexpr float kJiggle = 0.15f;       // world units either side of where the shaken object rests

 private:
  void release();
  void jiggle();

  engine::Vec3 p1, p2;  // world positions in the previous and in this frame
  float distance = 0;
  bool end = false;
  engine::Vec3 lastAcceleration_;
  float jiggleOffset_ = 0;  // world x offset the phone's shake has put on the object
};

}  // namespace levels
