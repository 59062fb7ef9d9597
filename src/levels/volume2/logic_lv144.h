#pragma once
// Level 144: an object that two fingers can double in size (spread) and bring back (pinch), and a button that
// lifts it. Lifted while doubled, it wins once past local y 210; lifted at its own size, it loses once past
// local y 270 and the level starts over.
#include "engine/reflect.h"
#include "engine/ui.h"

namespace levels {

class LogicLv144 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> obj1;  // hidden when the lift decides the level
  engine::Ref<engine::GameObject> obj2;  // shown when it lifted at its own size
  engine::Ref<engine::GameObject> obj3;  // shown when it lifted doubled
  engine::Ref<engine::GameObject> jt;    // hidden when the lift starts
  engine::Ref<engine::GameObject> t;     // success mark, shown with obj3
  bool isBig = false;

  void Start() override;
  void Update(float dt) override;
  unsigned pointerHandlers() const override { return engine::kHandlesDown; }
  void OnPointerDown(const engine::PointerEvent&) override;
  void btn();
  void ToWin();
  void ToLose();
  static void describe(engine::ClassBuilder<LogicLv144>& c);

 private:
  void followFingers();
  void zoomTo(float factor, bool big);
  bool scaleIs(float factor) const;
  void storeFingers();
  void decideLift();
  bool end = false;
  bool isAct = false;  // a scale animation runs
  engine::Vec3 oldPosition1, oldPosition2;
  engine::Vec3 mapInitScale;
};

}  // namespace levels
