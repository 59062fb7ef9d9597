#pragma once
// The frame loop on one of two backends: a resizable window for players, or an offscreen
// software canvas with fixed 1/60 s frames for tests, screenshots and benchmarks.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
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
  // Window: runs until the player closes it. Frames come only while something changes or moves; in between
  // the loop sleeps until the next input or the next scheduled moment. In the browser it hands the passes to
  // the page's frames and returns at once.
  void runWindow();
  // One pass of the window loop: takes the waiting input, moves the game on by the real time that passed and
  // draws the picture when it changed. Returns how many seconds the loop may then wait for input (a loop that
  // cannot wait, as in a browser, just calls it again on its next turn).
  double windowFrame();
  // A real device's gravity (units of g) replaces the arrow-key tilt from now on.
  void setDeviceGravity(Vec3 g) { deviceGravity_ = g; }
  // A game screen point (pixels, y up) in window coordinates: where a pointer must land to hit it.
  Vec2 screenToWindow(Vec2 screen) const;
  bool headless() const { return config_.headless; }
  Renderer* renderer() { return renderer_.get(); }
  void requestQuit() { quit_ = true; }
  bool saveScreenshot(const std::string& path);
  // What the output shows now, as a picture.
  SurfacePtr grabFrame();
  static constexpr float kFixedStep = 1.0f / 60.0f;
  // The text of the desktop controls help that F1 shows (asked each time it opens); no text, no help.
  void setHelpText(std::function<std::string()> text) { helpText_ = std::move(text); }
  // A short line near the bottom of the screen, over everything, for some real seconds.
  void showNote(const std::string& words, float seconds);

 private:
  void layoutViewport();
  void handleEvent(const SDL_Event& e);
  void handleKey(const SDL_KeyboardEvent& k, bool down);
  Vec2 toViewport(int x, int y) const;
  void updateDesktopGestures();
  void toggleHelp();
  bool closeHelp();  // true when the help was open
  bool handsOnControls() const;
  double frameInterval() const;
  static void waitForInput(double seconds);

  AppConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_Rect viewport_{0, 0, 0, 0};
  bool quit_ = false;
  bool sdlStarted_ = false;
  // The window loop.
  Uint64 lastPass_ = 0;
  bool moving_ = true;        // frames at the display's rate until the picture holds still
  bool redrawNeeded_ = true;  // the window lost its picture (exposed, resized)
  bool tilting_ = false;
  // Desktop stand-ins for a phone's gestures.
  bool leftDown_ = false, secondPinned_ = false, spreading_ = false, pairing_ = false;
  Vec2 spreadCentre_;
  Vec2 pairOffset_;  // Ctrl + drag: where the second finger rides beside the first
  float nudgeLeft_ = 0;
  float shakeLeft_ = 0;
  Vec3 tilt_{0, -1, 0};
  std::function<std::string()> helpText_;
  std::optional<Vec3> deviceGravity_;
};

}  // namespace engine
