#pragma once
// A countdown that runs for 3 s: one thing creeps along to local x -300 while another blinks; a drop of the
// level's drag within reach of its goal stops both, and the drag's own win follows. If the creeping thing gets
// there first, the level starts over.
#include "engine/reflect.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace levels {

class Logic141Act : public engine::Component {
 public:
  engine::Ref<engine::Image> r;  // creeps along
  engine::Ref<engine::Image> g;  // blinks
  engine::SpriteRef g1, g2;
  engine::Ref<engine::GameObject> f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ToLose();
  static void describe(engine::ClassBuilder<Logic141Act>& c);

 private:
  engine::Task blink();
  void endtodo();
  void arrived();
  engine::Tween advance;
  bool stopped = false;
  int joined_ = 0;
};

}  // namespace levels
