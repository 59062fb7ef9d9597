#pragma once
// Fingers, the Back key and device motion. The backends feed raw events; once a frame the input system
// turns them into touches and delivers pointer events to the topmost hit-testable object under each finger.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

// Where a finger is in its touch: down this frame, moved, held still, or lifted this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };
// One finger on the screen as the game reads it during a frame.
struct Touch {
  int fingerId = 0;    // stays the same while the finger is down
  Vec2 position;       // screen pixels, y up
  Vec2 deltaPosition;  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // The one input system of the process.
  static Input& get();

  // --- fed by the backends (screen pixels of the game view, y up); each takes effect at the next frame ---
  void fingerDown(int finger, Vec2 screen);  // a finger touches the screen
  void fingerMove(int finger, Vec2 screen);  // a finger that is down moves
  void fingerUp(int finger);                 // a finger lifts
  void pressBack();                          // the Back key (Escape on the desktop)
  void turnWheel(Vec2 screen, float notches);  // a mouse wheel turned with the pointer at screen
  void setAcceleration(Vec3 g) { acceleration_ = g; }  // device acceleration in units of gravity, at once

  // --- read by the game ---
  int touchCount() const { return static_cast<int>(touches_.size()); }  // fingers down this frame
  Touch getTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }  // 0 <= index < touchCount()
  const std::vector<Touch>& touches() const { return touches_; }  // this frame's fingers, in the order they went down
  bool backDown() const { return backThisFrame_; }  // Back was pressed this frame and nobody took it yet
  // A handler that acted on Back keeps later handlers of the same frame from seeing it too.
  void consumeBack() { backThisFrame_ = false; }
  Vec3 acceleration() const { return acceleration_; }  // units of gravity; (0, -1, 0) held upright and still
  bool multiTouchEnabled = true;  // false: only the first finger down counts
  bool anyFingerDown() const;     // some finger touches the screen this frame
  // A finger that is down rests on this object or one of its children (nothing else above it there).
  bool isTouching(const GameObject* obj) const;

  // --- conversions ---
  static Vec2 screenToCanvas(Vec2 screen);  // pixels to canvas design units from the centre
  static Vec2 canvasToScreen(Vec2 canvas);  // canvas design units to pixels
  static Vec3 screenToWorld(Vec2 screen);   // pixels to world units on the play plane (z 0)
  static Vec2 worldToScreen(Vec3 world);    // world units to pixels

  // The topmost hit-testable object under a screen point, or null.
  GameObject* raycast(Vec2 screen) const;

  // Runs once per frame before the updates: applies the queued events and delivers the pointer events.
  void beginFrame();
  void reset();  // forgets every finger and queued event (tests and scene resets)

 private:
  struct RawEvent {
    enum Kind { Down, Move, Up, Back, Wheel } kind;
    int finger;
    Vec2 pos;
    float notches = 0;
  };
  struct Pointer {
    int finger = 0;
    Ref<Component> press, drag;
    Vec2 start, last;
    bool dragging = false, eligibleForClick = true;
  };
  void apply(const RawEvent& e);
  void pointerDown(int finger, Vec2 pos);
  void pointerMove(int finger, Vec2 pos);
  void pointerUp(int finger, Vec2 pos);
  void wheel(Vec2 pos, float notches);
  Pointer* pointer(int finger);
  bool accepts(int finger) const;

  std::vector<RawEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<Pointer> pointers_;
  bool backThisFrame_ = false;
  Vec3 acceleration_{0, -1, 0};
};

}  // namespace engine
