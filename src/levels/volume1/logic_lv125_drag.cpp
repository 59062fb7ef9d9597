/*
 * Pressing records the grip, dragging turns `sz` and may move the object, and letting go judges
 * the angle that `sz` has then. The static `end` is shared by all instances; Start clears it, and
 * once set it stops both turning and release.
 */
#include "levels/volume1/logic_lv125_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace levels {

namespace {
constexpr float kLv125DragDegreesPerRadian = 57.2957795f;
}  // namespace

void LogicLv125Drag::OnPointerDown(const engine::PointerEvent& e) {
  engine::Vec3 at = gameObject()->worldPosition();
  grab_ = {e.world.x - at.x, e.world.y - at.y, 0};
}

void LogicLv125Drag::OnDrag(const engine::PointerEvent& e) {
  if (end || !sz) return;
  engine::Vec3 target = e.world;
  if (moveWithFinger) {
    gameObject()->setWorldPosition({e.world.x - grab_.x, e.world.y - grab_.y, 0});
    keepInsideParent();
    // Read back after the clamp, so `sz` faces where the lure really is, even when the finger has
    // gone past the edge.
    target = gameObject()->worldPosition();
  }
  engine::Vec3 at = sz->worldPosition();
  float dx = target.x - at.x, dy = target.y - at.y;
  if (dx == 0 && dy == 0) return;
  // atan2 counts from the right, while the up axis at angle 0 points to 90 degrees, hence the -90:
  // a target straight to the right gives -90, one straight above gives 0.
  sz->localEuler.z = std::atan2(dy, dx) * kLv125DragDegreesPerRadian - 90;  // its up axis towards the finger (or the lure)
}

// The lure cannot be dragged off the screen and lost there.
void LogicLv125Drag::keepInsideParent() {
  engine::GameObject* obj = gameObject();
  engine::GameObject* parent = obj->parent();
  if (!parent) return;
  // Half the spare size on either side: a parent 800 wide and an object 200 wide let x run from
  // -300 to 300.
  engine::Vec2 room = (parent->rectSize() - obj->rectSize()) * 0.5f;
  engine::Vec3 p = obj->localPosition();
  p.x = std::clamp(p.x, -room.x, room.x);
  p.y = std::clamp(p.y, -room.y, room.y);
  obj->setLocalPosition(p);
}

// Up or to the right of it, the way it faces now.
bool LogicLv125Drag::facesAway() const {
  // Adding 90 undoes the offset used in OnDrag. An angle of 0 gives 90, facing up, and counts; 135
  // gives 225, down and to the left, where sine and cosine are both negative, and does not.
  float turn = (sz->localEuler.z + 90) / kLv125DragDegreesPerRadian;
  return std::sin(turn) > 0 || std::cos(turn) > 0;
}

void LogicLv125Drag::Up() {
  if (end || !sz || !facesAway()) return;
  end = true;
  if (kidHidden) kidHidden->setActive(false);
  if (kid) kid->setActive(true);
  if (!dm) return;
  dm->endP = endP;
  dm->isNeedMoveToEnd = true;
}

void LogicLv125Drag::describe(engine::ClassBuilder<LogicLv125Drag>& c) {
  c.field("sz", &LogicLv125Drag::sz)
      .required()
      .field("kid", &LogicLv125Drag::kid)
      .required()
      .field("kidHidden", &LogicLv125Drag::kidHidden)
      .field("endP", &LogicLv125Drag::endP)
      .required()
      .field("dm", &LogicLv125Drag::dm)
      .required()
      .field("moveWithFinger", &LogicLv125Drag::moveWithFinger)
      .method("Up", &LogicLv125Drag::Up);
}
NOGGLE_COMPONENT(LogicLv125Drag)

}  // namespace levels
