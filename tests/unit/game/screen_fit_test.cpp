// The camera fit of the game scenes: a world unit stays 384 UI units of the canvas on every screen shape,
// also when the window changes shape after the scene started, so reaches measured in world units keep their size.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/reflect.h"
#include "engine/world.h"

namespace {

using engine::World;

TEST(ScreenFit, AWorldUnitStays384CanvasUnitsWhenTheWindowChangesShape) {
  engine::log::setQuiet(true);
  World& world = World::get();
  world.reset();
  world.setScreenSize(540, 960);
  auto camera = std::make_unique<engine::GameObject>("Camera");
  camera->attach(engine::ClassRegistry::get().create("ScreenTool"));
  world.addRootToActiveScene(std::move(camera));
  world.step(1.0f / 60);

  struct Shape { int w, h; } shapes[] = {{360, 1600}, {540, 960}, {1080, 2340}, {540, 960}};
  for (Shape s : shapes) {
    world.setScreenSize(s.w, s.h);
    world.step(1.0f / 60);
    EXPECT_NEAR(1.0f / world.canvasScale(), 384.0f, 0.01f) << s.w << "x" << s.h;
  }
  world.reset();
}

}  // namespace
