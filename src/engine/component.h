#pragma once
// Components give objects their behaviour, with the engine lifecycle:
// Awake (created) -> OnEnable -> Start (before the first Update) -> Update each frame -> OnDisable -> OnDestroy.
#include <string>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/task.h"

namespace engine {

class GameObject;
struct ClassInfo;

struct PointerEvent {
  int finger = 0;          // 0-based finger id
  Vec2 screen;             // pixels, y up
  Vec2 canvas;             // canvas design units from the centre, y up
  Vec3 world;              // world units on the play plane
  Vec2 deltaCanvas;        // movement since the last event of this finger
};

enum PointerHandlerBits : unsigned {
  kHandlesDown = 1, kHandlesUp = 2, kHandlesClick = 4, kHandlesDrag = 8,
  kHandlesBeginDrag = 16, kHandlesEndDrag = 32,
};

class Component : public Trackable {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  const ClassInfo* classInfo() const { return info_; }
  const std::string& className() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float dt) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pointer events, delivered by the input system to the handler the finger landed on.
  virtual unsigned pointerHandlers() const { return 0; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // Scheduling by method name (the method must be declared bindable); dropped with the object.
  void Invoke(const std::string& method, float delaySeconds);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;
  // Step sequences stop when the object becomes inactive or is destroyed.
  void StartCoroutine(Task task);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class World;
  friend struct ClassRegistry;
  GameObject* owner_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
