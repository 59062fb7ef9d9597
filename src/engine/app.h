#pragma once
// The frame loop on one of two backends: a resizable window for players, or an offscreen
// software canvas with fixed 1/60 s frames for tests, screenshots and benchmarks.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/media/surface.h"
#include "engine/render.h"

namespace engine {

struct AppConfig {
  bool headless = false;
  int width = 540, height = 960;  // window size, or the offscreen canvas
  std::string title = "Noggle";
  bool audio = true;
};

class App {
 public:
  bool init(const AppConfig& config);
  void shutdown();
  ~App() { shutdown(); }

  // One frame of game time; the headless backend always steps 1/60 s.
  void step(float seconds);
  void render();
  // Window: runs until the player closes it.
  void runWindow();
  bool headless() const { return config_.headless; }
  Renderer* renderer() { return renderer_.get(); }
  void requestQuit() { quit_ = true; }
  bool saveScreenshot(const std::string& path);
  // What the output shows now, as a picture.
  SurfacePtr grabFrame();
  static constexpr float kFixedStep = 1.0f / 60.0f;

 private:
  void layoutViewport();
  void handleEvent(const SDL_Event& e);
  void handleKey(const SDL_KeyboardEvent& k, bool down);
  Vec2 toViewport(int x, int y) const;
  void updateDesktopGestures();
  void toggleHelp();
  bool closeHelp();  // true when the help was open

  AppConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_Rect viewport_{0, 0, 0, 0};
  bool quit_ = false;
  bool sdlStarted_ = false;
  // Desktop stand-ins for a phone's gestures.
  bool leftDown_ = false, secondPinned_ = false, spreading_ = false;
  Vec2 spreadCentre_;
  float nudgeLeft_ = 0;
  float shakeLeft_ = 0;
  Vec3 tilt_{0, -1, 0};
};

}  // namespace engine
