#pragma once
// Fingers, the Back key and device motion. The backends feed raw events; once a frame the input system
// turns them into touches and delivers pointer events to the topmost hit-testable object under each finger.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };
struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, y up
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static Input& get();

  // --- fed by the backends (screen pixels of the game view, y up) ---
  void fingerDown(int finger, Vec2 screen);
  void fingerMove(int finger, Vec2 screen);
  void fingerUp(int finger);
  void pressBack();
  void turnWheel(Vec2 screen, float notches);  // a mouse wheel turned with the pointer at screen
  void setAcceleration(Vec3 g) { acceleration_ = g; }

  // --- read by the game ---
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch getTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool backDown() const { return backThisFrame_; }
  // A handler that acted on Back keeps later handlers of the same frame from seeing it too.
  void consumeBack() { backThisFrame_ = false; }
  Vec3 acceleration() const { return acceleration_; }
  bool multiTouchEnabled = true;
  bool anyFingerDown() const;
  // A finger that is down rests on this object or one of its children (nothing else above it there).
  bool isTouching(const GameObject* obj) const;

  // --- conversions ---
  static Vec2 screenToCanvas(Vec2 screen);
  static Vec2 canvasToScreen(Vec2 canvas);
  static Vec3 screenToWorld(Vec2 screen);
  static Vec2 worldToScreen(Vec3 world);

  // The topmost hit-testable object under a screen point, or null.
  GameObject* raycast(Vec2 screen) const;

  // Runs once per frame before the updates.
  void beginFrame();
  void reset();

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
