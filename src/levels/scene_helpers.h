#pragma once
// Small helpers many level logics share: showing a template's optional objects (a missing one is skipped)
// and distances on the screen's plane.
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace levels {

inline void show(engine::GameObject* obj, bool on = true) {
  if (obj) obj->setActive(on);
}
inline void show(const engine::Ref<engine::GameObject>& obj, bool on = true) {
  if (obj) obj->setActive(on);
}

// A screen point as a world position on the plane of the scene.
inline engine::Vec3 flat(engine::Vec2 p) { return {p.x, p.y, 0}; }
// The distance between two world positions, seen from the front (depth ignored).
inline float flatDistance(engine::Vec3 a, engine::Vec3 b) { return engine::Vec2{a.x - b.x, a.y - b.y}.length(); }

}  // namespace levels
