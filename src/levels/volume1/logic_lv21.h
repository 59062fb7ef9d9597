#pragma once
// Two fingers on the screen: spreading or pinching zooms the object, fills a bar, or counts as the answer,
// depending on the level's mode. Without a mode flag (level 21) a spread zooms x4 and a pinch zooms back.
#include <string>

#include "engine/input.h"
#include "engine/reflect.h"
#include "engine/ui.h"
#include "framework/drag_move.h"

namespace levels {

class LogicLv21 : public engine::Component {
 public:
  bool isLv59 = false, isLv69 = false, isLv98 = false, isLv101 = false, isLv157 = false, isLv172 = false;
  engine::Ref<engine::Image> cjl;                   // level 69: the bar that fills
  engine::Ref<engine::GameObject> head;             // level 69: moved up on success
  float lv69Spread = 0;  // level 69: how far apart the fingers must move (UI units), starting on this object
  engine::Ref<engine::GameObject> lv98obj;          // level 98: shown on success
  // Level 98 with a hold and a lid: one finger rests on lv98Hold while the other, landing on lv98Lid, pulls it
  // lv98Pull units (of the lid's parent) straight up; the lid follows that finger. A lid tugged without the jar
  // held wiggles and plays lv98Creak. Without lv98Hold any upward spread on the object counts.
  engine::Ref<engine::GameObject> lv98Hold, lv98Lid;
  float lv98Pull = 120;
  std::string lv98Creak;
  engine::Ref<framework::DragMove> dm101;           // level 101: the piece that snaps only while zoomed
  engine::Ref<engine::GameObject> endp101;          // level 101: where it snaps
  engine::Ref<engine::GameObject> g1, g2, d2;       // level 157: g1, g2 hidden and d2 shown on success
  engine::Ref<engine::GameObject> ban;              // level 172: stretched to full width on success
  engine::Ref<engine::GameObject> zoomDetail;       // level 21: shown only while zoomed in (what the zoom reveals)
  engine::Ref<engine::GameObject> t;                // success mark
  bool isNeedT = false;

  engine::Vec3 oldPosition1, oldPosition2;  // screen positions of touches 0 and 1 at the last evaluated frame
  engine::Vec3 mapInitScale;
  bool isAct = false;  // a zoom is running or the level is decided: fingers are ignored

  void Start() override;
  void Update(float) override;
  unsigned pointerHandlers() const override { return engine::kHandlesDown; }
  void OnPointerDown(const engine::PointerEvent&) override;
  void ToWin();
  static void describe(engine::ClassBuilder<LogicLv21>& c);

 private:
  enum class Gesture { Spread, Pinch };
  void react(Gesture g, const engine::Touch& a, const engine::Touch& b);
  void rememberTouches();
  // Zooms from `from` to `to` (multiples of the starting scale) when the object is at `from`.
  void zoom(float from, float to, void (LogicLv21::*completion)());
  void succeed();
  bool fingerMovedMostly(const engine::Touch& finger, const engine::Vec3& before, bool alongX) const;

  void zoomDone() { isAct = false; }
  void zoomedIn21();
  void zoomedIn101();
  void zoomedOut101();
  void zoomedIn157();
  void fillBar69();
  bool spreadFarEnough69(float widening);
  void strain69();

  bool touches(const engine::Touch& finger) const;
  bool touches(const engine::GameObject* obj, const engine::Touch& finger) const;
  void update98();
  void grip98(const engine::Touch& a, const engine::Touch& b);
  void pull98(const engine::Touch& puller);
  void letGo98();
  void wiggleLid98();
  engine::Vec2 inLidParent(const engine::Touch& finger) const;
  int pullFinger_ = -1, holdFinger_ = -1;  // level 98: the fingers gripping the lid and the jar, by id
  engine::Vec2 pullStart_;                 // level 98: where the pulling finger landed, in the lid's parent
  engine::Vec3 lidHome_;
  int lidFinger_ = -1;                     // level 98: the finger last tugging the lid alone
  bool wiggling_ = false;
  bool fingerOnObject_ = false;  // one of the two fingers landed on this object
  float widened_ = 0;            // pixels the two fingers moved apart since they landed
  bool straining_ = false;
};

}  // namespace levels
