#pragma once
// Making a level object draggable and judging where it is dropped.
// DragLogic holds what both drag components share (goals, grab offset, the marking and the win);
// DragMoveBase is the general drag component, DragMove (drag_move.h) the older one with level switches.
#include <functional>
#include <map>
#include <vector>

#include "engine/callback_list.h"
#include "engine/reflect.h"
#include "engine/tween.h"

namespace engine {
class EventTrigger;
}

namespace framework {

// Handlers that level logics add while they are active and remove when they are disabled.
using DropHandlers = engine::CallbackList;

class DragLogic : public engine::Component {
 public:
  bool isNeedMoveToOri = false;
  engine::Vec3 oriP;  // local position when the component started
  bool isNeedMoveToEnd = false;
  engine::Ref<engine::GameObject> endP;
  bool isNeedMoreEndP = false;
  std::vector<engine::Ref<engine::GameObject>> endPs;
  float maxDisdance = 0;  // world units
  bool isMoveToEndWin = false;
  bool isNeedMoveToEndClick = false;
  engine::Ref<engine::GameObject> tru;
  bool isNeedTru = false;
  engine::Vec3 temp;  // finger minus object, taken when the finger goes down
  bool ifDoNotMoveToEnd = false;
  bool ifMoveToOriNeedTip = false;

  void ToWin();
  void EnableButton() { setHitTestable(true); }
  void Start() override;

  // A drag component switched off while a finger holds its object lets go of it at once: the object stops
  // following, and the finger's release no longer judges a drop.
  // Another handler listed earlier on the object (a Button, an EventTrigger) takes the finger-down and -up;
  // the drag then takes hold when the finger starts moving and lets go at the end of the drag. Listed first,
  // it takes the finger itself and passes down, drag and up on to an EventTrigger of the same object.
  unsigned pointerHandlers() const final;
  void OnPointerDown(const engine::PointerEvent& e) final;
  void OnBeginDrag(const engine::PointerEvent& e) final;
  void OnDrag(const engine::PointerEvent& e) final;
  void OnPointerUp(const engine::PointerEvent&) final;
  void OnEndDrag(const engine::PointerEvent&) final;

 protected:
  virtual void press(const engine::PointerEvent& e) = 0;
  virtual void dragTo(const engine::PointerEvent& e) = 0;
  virtual void release() = 0;

  // The goal reached by a drop: how far it is and, with several goals, which entry of endPs was taken.
  struct Reach {
    float distance = 0;
    int entry = -1;
  };
  Reach measure();
  // Whether entry i of endPs may take this drop (a slot another piece took may not).
  virtual bool entryOpen(size_t) const { return true; }
  bool onGoal(const Reach& r) const { return r.distance <= maxDisdance && endP; }
  // A drop judged against the goals: the object can be touched again shortly; with no goal at all it is sent
  // back and still counts as placed for the go button; off the goal it is missed; on it, accept() decides.
  void judgeRelease();
  virtual void sendBack();  // glides back to where it started, with the failure feedback where asked
  virtual void missed() { sendBack(); }
  virtual void accept(const Reach&) {}

  void takeHold(const engine::PointerEvent& e);
  void follow(const engine::PointerEvent& e);
  void setHitTestable(bool on);
  void scheduleEnableButton() { Invoke(&DragLogic::EnableButton, 0.1f); }
  // The isNeedMoveToEndClick marking: the object is in place for the level's go button.
  void markMovedToEnd();
  void win();
  void backFeedback();
  engine::Tween glideBack(float seconds);
  engine::Tween glideOntoGoal(float seconds);

  template <class T>
  static void describeShared(engine::ClassBuilder<T>& c) {
    c.field("isNeedMoveToOri", &DragLogic::isNeedMoveToOri)
        .field("isNeedMoveToEnd", &DragLogic::isNeedMoveToEnd)
        .field("endP", &DragLogic::endP)
        .field("isNeedMoreEndP", &DragLogic::isNeedMoreEndP)
        .field("endPs", &DragLogic::endPs)
        .field("maxDisdance", &DragLogic::maxDisdance)
        .field("isMoveToEndWin", &DragLogic::isMoveToEndWin)
        .field("isNeedMoveToEndClick", &DragLogic::isNeedMoveToEndClick)
        .field("tru", &DragLogic::tru).requiredWhen(&DragLogic::isNeedTru)
        .field("isNeedTru", &DragLogic::isNeedTru)
        .field("ifDoNotMoveToEnd", &DragLogic::ifDoNotMoveToEnd)
        .field("ifMoveToOriNeedTip", &DragLogic::ifMoveToOriNeedTip)
        .method("ToWin", &DragLogic::ToWin)
        .method("EnableButton", &DragLogic::EnableButton)
        .check([](const DragLogic& d, engine::SelfCheck& out) { d.checkGoals(out); });
  }
  void checkGoals(engine::SelfCheck& out) const;

 private:
  engine::EventTrigger* trigger() const;
  void letGo();
  bool pressed_ = false;     // this component got the finger-down
  bool heldByDrag_ = false;  // took hold at the start of the drag instead
};

class DragMoveBase : public DragLogic {
 public:
  inline static DropHandlers EndDrogToDo;        // after an accepted drop
  inline static DropHandlers TouchMaxOrMinToDo;  // whenever a drag is held back at minx

  float moveTime = 0.5f;  // seconds of the settle and return glides
  bool cantTowFinger = false;
  bool isNeedMaxMin = false;
  float minx = 0, miny = 0, maxx = 0, maxy = 0;  // local units
  bool haveMoved = false;
  bool isDrag = false;
  bool ifMoveToEndThenDisactive = false;
  bool ifMoveToEndThenColor0 = false;
  bool ifMoveToEndThenCantMove = false;

  void ToLose();
  static void describe(engine::ClassBuilder<DragMoveBase>& c);

 protected:
  void press(const engine::PointerEvent& e) override;
  void dragTo(const engine::PointerEvent& e) override;
  void release() override;

 private:
  void sendBack() override;
  void missed() override;
  void accept(const Reach& reach) override;
  bool heldBackByTwoFingers() const;
  void keepInBox();
  void acceptWhereItLies();
  void acceptWithoutGlide();
  void settle();
  void fadeOut();
};

// A level logic that reacts to every accepted drop of the drag class `Drag` derives from this: it hears the
// drops while it is enabled and stops hearing them when it is disabled.
template <class Drag>
class DropListener : public engine::Component {
 public:
  void OnEnable() override {
    joined_ = Drag::EndDrogToDo.add([self = engine::Ref<DropListener>(this)] {
      if (self) self->onDrop();
    });
  }
  void OnDisable() override {
    Drag::EndDrogToDo.remove(joined_);
    joined_ = 0;
  }

 protected:
  virtual void onDrop() = 0;

 private:
  int joined_ = 0;
};

using DragMoveBaseDropListener = DropListener<DragMoveBase>;

}  // namespace framework
