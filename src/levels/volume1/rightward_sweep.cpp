/*
 * Turns a finger's movement into a hand moving right and a lamp sinking. The caller links the
 * steps: read() gives the move, rightward() reduces it to pixels, push() applies them.
 */
#include "levels/volume1/rightward_sweep.h"

#include <cmath>

#include "engine/object.h"

namespace levels {

namespace {
constexpr float kLampShare = 20.0f;  // the lamp sinks a twentieth of the hand's way
}  // namespace

engine::Vec2 RightwardSweep::read() { return finger_.move().value_or(engine::Vec2{0, 0}); }

float RightwardSweep::rightward(engine::Vec2 move) {
  // The comparison is strict: (6, 4) gives 6, but the exact diagonal (5, 5) gives 0.
  return move.x > 0 && std::fabs(move.x) > std::fabs(move.y) ? move.x : 0;
}

void RightwardSweep::push(engine::GameObject* hand, engine::GameObject* lamp, float dx, float unitsPerPixel) {
  engine::Vec3 at = hand->worldPosition();
  hand->setWorldPosition({at.x + dx * unitsPerPixel, at.y, at.z});
  if (!lamp) return;
  at = lamp->worldPosition();
  // With dx = 40 and 0.01 units per pixel the hand goes 0.4 right and the lamp 0.02 down.
  lamp->setWorldPosition({at.x, at.y - dx / kLampShare * unitsPerPixel, at.z});
}

}  // namespace levels
