#include "levels/volume1/logic_lv133_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "framework/outcome.h"
#include "levels/volume1/logic_lv133.h"

namespace levels {

namespace outcome = framework::outcome;

namespace {
constexpr float kGlideSeconds = 0.5f;
constexpr float kDegreesPerRadian = 57.2957795f;

void show(engine::GameObject* obj, bool on) {
  if (obj) obj->setActive(on);
}
}  // namespace

void LogicLv133Drag::Start() {
  DragLogic::Start();
  isDrag = false;
}

void LogicLv133Drag::dragTo(const engine::PointerEvent& e) {
  isDrag = true;
  follow(e);
  if (isNeedMaxMin) keepInBox();
  setHitTestable(false);
  stretchRope();
}

void LogicLv133Drag::keepInBox() {
  engine::GameObject* obj = gameObject();
  engine::Vec3 p = obj->localPosition();
  p.x = std::clamp(p.x, minx, maxx);
  p.y = std::clamp(p.y, miny, maxy);
  obj->setLocalPosition(p);
}

// The stretched rope stands on the anchor and is turned to point at the end; its height is the distance.
void LogicLv133Drag::stretchRope() {
  show(oldLine.get(), false);
  if (!line || !lineP) return;
  show(line.get(), true);
  engine::Vec3 from = lineP->localPosition();
  engine::Vec3 to = gameObject()->localPosition();
  float dx = to.x - from.x, dy = to.y - from.y;
  float length = std::sqrt(dx * dx + dy * dy);
  line->localEuler.z = std::atan2(-dx, dy) * kDegreesPerRadian;
  line->sizeDelta.y = length;
  if (!line2) return;
  line2->sizeDelta = line->sizeDelta;
  line2->anchoredPosition.y = length / 2;
}

void LogicLv133Drag::restRope() {
  show(line.get(), false);
  show(oldLine.get(), true);
}

void LogicLv133Drag::release() {
  bool reached = lv133 && lv133->end;
  if (!reached) outcome::wrongFeedback(nullptr);
  isDrag = false;
  restRope();
  scheduleEnableButton();
  if (!endP && !isNeedMoreEndP) {
    sendBack();
    markMovedToEnd();
    return;
  }
  Reach reach = measure();
  if (!onGoal(reach)) {
    sendBack();
    return;
  }
  if (ifDoNotMoveToEnd) {
    markMovedToEnd();
    if (isMoveToEndWin) outcome::succeed(*this, nullptr);
  }
  if (!isNeedMoveToEnd) return;
  glideOntoGoal(kGlideSeconds).onComplete([self = engine::Ref<LogicLv133Drag>(this)] {
    if (self) self->settle();
  });
}

void LogicLv133Drag::sendBack() {
  if (!isNeedMoveToOri) return;
  glideBack(kGlideSeconds);
  backFeedback();
}

void LogicLv133Drag::settle() {
  markMovedToEnd();
  if (isMoveToEndWin) outcome::succeed(*this, nullptr);
}

void LogicLv133Drag::describe(engine::ClassBuilder<LogicLv133Drag>& c) {
  describeShared(c);
  c.field("isNeedMaxMin", &LogicLv133Drag::isNeedMaxMin)
      .field("minx", &LogicLv133Drag::minx)
      .field("miny", &LogicLv133Drag::miny)
      .field("maxx", &LogicLv133Drag::maxx)
      .field("maxy", &LogicLv133Drag::maxy)
      .field("lineP", &LogicLv133Drag::lineP).required()
      .field("line", &LogicLv133Drag::line).required()
      .field("line2", &LogicLv133Drag::line2)
      .field("oldLine", &LogicLv133Drag::oldLine).required()
      .field("lv133", &LogicLv133Drag::lv133).required()
      .check([](const LogicLv133Drag& d, engine::SelfCheck& out) {
        if (d.isNeedMaxMin && (d.minx > d.maxx || d.miny > d.maxy))
          out.report("isNeedMaxMin", "the box has its minimum above its maximum (minx..maxx, miny..maxy)");
      });
}
NOGGLE_COMPONENT(LogicLv133Drag)

}  // namespace levels
