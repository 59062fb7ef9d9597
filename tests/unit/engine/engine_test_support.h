#pragma once
// Shared set-up for the engine tests: a clean world at a 1:1 screen (1080x1920 pixels, one pixel per
// canvas unit), input delivered once a frame, and small builders for canvases and boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    clearWorld();
    engine::World::get().setScreenSize(1080, 1920);
    engine::World::get().setInputHook([] { engine::Input::get().beginFrame(); });
  }
  void TearDown() override { clearWorld(); }

  static void clearWorld() {
    engine::World& w = engine::World::get();
    w.reset();
    w.setSceneBuilder(nullptr);
    w.onSceneLoaded = nullptr;
    engine::Input::get().reset();
  }

  static void frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) engine::World::get().step(dt);
  }
};

// Puts a root into the running world (the persistent scene when no scene is loaded), waking it.
inline GameObject* goLive(std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  engine::World::get().addRootToActiveScene(std::move(root));
  return raw;
}

inline GameObject* liveCanvas(const std::string& name = "Canvas") {
  auto root = std::make_unique<GameObject>(name);
  root->addComponent<engine::Canvas>();
  return goLive(std::move(root));
}

// A child rectangle in its parent's units, drawn by an image (so it takes pointer hits).
inline GameObject* addBox(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  auto box = std::make_unique<GameObject>(name);
  box->anchoredPosition = pos;
  box->sizeDelta = size;
  box->addComponent<engine::Image>();
  return parent->addChild(std::move(box));
}

inline GameObject* addEmpty(GameObject* parent, const std::string& name) {
  return parent->addChild(std::make_unique<GameObject>(name));
}

// Screen pixel of a canvas point (y up, canvas centre at the screen centre).
inline Vec2 px(float canvasX, float canvasY) { return engine::Input::canvasToScreen({canvasX, canvasY}); }

inline std::string nameOf(const GameObject* obj) { return obj ? obj->name() : "(nothing)"; }

}  // namespace engine_test
