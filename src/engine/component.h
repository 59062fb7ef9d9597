#pragma once
// Components give objects their behaviour, with the engine lifecycle:
// Awake (created) -> OnEnable -> Start (before the first Update) -> Update each frame -> OnDisable -> OnDestroy.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/math.h"
#include "engine/member_identity.h"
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
  float wheel = 0;         // mouse-wheel notches, positive when turned away from the player
};

enum PointerHandlerBits : unsigned {
  kHandlesDown = 1, kHandlesUp = 2, kHandlesClick = 4, kHandlesDrag = 8,
  kHandlesBeginDrag = 16, kHandlesEndDrag = 32, kHandlesWheel = 64,
};

// A behaviour on an object. A component class declares its template fields, its checks and its bindable
// methods once, in a static describe() (see reflect.h).
class Component : public Trackable {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }  // the object it sits on
  bool enabled() const { return enabled_; }
  // Takes effect at once: OnEnable or OnDisable runs now when the object is active in a live scene.
  void setEnabled(bool e);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  const ClassInfo* classInfo() const { return info_; }  // its declaration, null for an undeclared class
  const std::string& className() const;                 // its declared name ("Component" if undeclared)

  // Lifecycle hooks.
  virtual void Awake() {}            // once, the first time its object is active in a live scene
  virtual void OnEnable() {}         // each time it becomes active and enabled
  virtual void Start() {}            // once, before its first Update
  virtual void Update(float dt) {}   // every frame while active and enabled; dt in game seconds
  virtual void OnDisable() {}        // each time it stops being active and enabled
  virtual void OnDestroy() {}        // once, when its object is destroyed

  // Pointer events, delivered by the input system to the handler the finger landed on.
  virtual unsigned pointerHandlers() const { return 0; }  // which events below it takes (PointerHandlerBits)
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}

  // Calls a method after delaySeconds of game time, once; dropped if the object is destroyed first.
  // By name the method must be declared bindable (an unknown name is reported once and nothing runs).
  void Invoke(const std::string& method, float delaySeconds);
  // By pointer, Invoke(&LogicLv44::ToWin, 0.8f), a mistyped method fails the build; it need not be bindable.
  template <class C>
  void Invoke(void (C::*method)(), float delaySeconds) {
    static_assert(std::is_base_of_v<Component, C>, "Invoke takes a method of a component class");
    invokeByPointer(MemberIdentity::of(method), [method](Component& c) { (static_cast<C&>(c).*method)(); }, delaySeconds);
  }
  // Cancels this component's pending calls of that method (by name or pointer, whichever scheduled it).
  void CancelInvoke(const std::string& method);
  template <class C>
  void CancelInvoke(void (C::*method)()) {
    cancelByPointer(MemberIdentity::of(method));
  }
  // Cancels all of this component's pending calls.
  void CancelInvoke();
  // Whether a call of that method is still to come (an empty name: any call).
  bool IsInvoking(const std::string& method) const;
  template <class C>
  bool IsInvoking(void (C::*method)()) const {
    return invokingByPointer(MemberIdentity::of(method));
  }
  // Runs a step sequence at once up to its first wait; it stops when the object becomes inactive or is destroyed.
  void StartCoroutine(Task task);
  void StopAllCoroutines();  // stops this component's step sequences at once

 private:
  friend class GameObject;
  friend class World;
  friend struct ClassRegistry;
  void invokeByPointer(MemberIdentity method, std::function<void(Component&)> call, float delaySeconds);
  void cancelByPointer(const MemberIdentity& method);
  bool invokingByPointer(const MemberIdentity& method) const;
  GameObject* owner_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
