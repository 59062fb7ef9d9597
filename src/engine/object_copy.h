#pragma once
// Copies of live objects, as a template would have built them.
#include <memory>

#include "engine/object.h"

namespace engine {

// A copy of an object with its children and components: the rectangle, activation, tag, each component's
// enabled switch and every declared field. References into the copied subtree point at the copy's own objects
// and components; references outside it are kept. What code attached at run time (click listeners, running
// tweens and delayed calls) is not copied. The copy lives nowhere until it is given a parent.
std::unique_ptr<GameObject> copyObject(const GameObject& original);

}  // namespace engine
