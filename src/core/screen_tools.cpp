// Camera fitting and objects that outlive scene changes.
#include "engine/reflect.h"
#include "engine/world.h"

namespace core {

// Keeps the whole design width (2.8125 world units) visible; taller screens see more above and below.
// The fit follows the screen whenever its shape changes (a desktop window is resized, a phone turns): a fit
// kept from the start would let a world unit stretch over more of the canvas than its 384 UI units, and every
// reach measured in world units (a drop, a bite) would grow with it.
class ScreenTool : public engine::Component {
 public:
  static constexpr float kDesignWidth = 2.8125f;
  static constexpr float kDesignHalfHeight = 2.5f;  // the camera of the 1080x1920 design screen
  void Start() override { fit(); }
  void Update(float) override {
    auto& world = engine::World::get();
    if (world.screenWidth() != fittedW_ || world.screenHeight() != fittedH_) fit();
  }
  static void describe(engine::ClassBuilder<ScreenTool>&) {}

 private:
  void fit() {
    auto& world = engine::World::get();
    fittedW_ = world.screenWidth();
    fittedH_ = world.screenHeight();
    float aspect = static_cast<float>(fittedW_) / static_cast<float>(fittedH_);
    world.orthographicSize = kDesignHalfHeight;
    if (2 * world.orthographicSize * aspect < kDesignWidth) world.orthographicSize = kDesignWidth / (2 * aspect);
  }
  int fittedW_ = 0, fittedH_ = 0;
};
NOGGLE_COMPONENT(ScreenTool)

class DoNotDestroy : public engine::Component {
 public:
  void Awake() override { engine::World::get().markDontDestroyOnLoad(gameObject()); }
  static void describe(engine::ClassBuilder<DoNotDestroy>&) {}
};
NOGGLE_COMPONENT(DoNotDestroy)

}  // namespace core
