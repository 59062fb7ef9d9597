// Camera fitting and objects that outlive scene changes.
#include "engine/reflect.h"
#include "engine/world.h"

namespace core {

// Keeps the whole design width (2.8125 world units) visible; taller screens see more above and below.
class ScreenTool : public engine::Component {
 public:
  static constexpr float kDesignWidth = 2.8125f;
  void Start() override {
    auto& world = engine::World::get();
    float aspect = static_cast<float>(world.screenWidth()) / static_cast<float>(world.screenHeight());
    if (2 * world.orthographicSize * aspect < kDesignWidth) world.orthographicSize = kDesignWidth / (2 * aspect);
  }
  static void describe(engine::ClassBuilder<ScreenTool>&) {}
};
NOGGLE_COMPONENT(ScreenTool)

class DoNotDestroy : public engine::Component {
 public:
  void Awake() override { engine::World::get().markDontDestroyOnLoad(gameObject()); }
  static void describe(engine::ClassBuilder<DoNotDestroy>&) {}
};
NOGGLE_COMPONENT(DoNotDestroy)

}  // namespace core
