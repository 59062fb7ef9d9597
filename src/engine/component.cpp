/*
 * The component side of enabling, delayed calls and coroutines. It keeps only its own flag and
 * hands the rest to the World, passing itself so that the World can tell one component's pending
 * work from another's.
 */
#include "engine/component.h"

#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/world.h"

namespace engine {

void Component::setEnabled(bool e) {
  // Setting the same value again must not run OnEnable or OnDisable a second time.
  if (enabled_ == e) return;
  enabled_ = e;
  Scene* s = owner_ ? owner_->scene() : nullptr;
  // The flag is already stored, so outside a live scene or under an inactive object the change
  // stays silent: no hook runs here.
  if (!s || !s->live() || !owner_->activeInHierarchy()) return;
  if (e) World::get().activateComponent(this);
  else World::get().deactivateComponent(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

const std::string& Component::className() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string unknown = "Component";
  if (!info_) return unknown;
  return info_->name;
}

void Component::Invoke(const std::string& method, float delaySeconds) { World::get().invoke(this, method, delaySeconds); }
void Component::CancelInvoke(const std::string& method) { World::get().cancelInvoke(this, method); }
void Component::CancelInvoke() { World::get().cancelInvoke(this, ""); }
bool Component::IsInvoking(const std::string& method) const { return World::get().isInvoking(this, method); }
void Component::invokeByPointer(MemberIdentity method, std::function<void(Component&)> call, float delaySeconds) {
  World::get().invoke(this, std::move(method), std::move(call), delaySeconds);
}
void Component::cancelByPointer(const MemberIdentity& method) { World::get().cancelInvoke(this, method); }
bool Component::invokingByPointer(const MemberIdentity& method) const { return World::get().isInvoking(this, method); }
void Component::StartCoroutine(Task task) { World::get().startCoroutine(this, std::move(task)); }
void Component::StopAllCoroutines() { World::get().stopCoroutines(this); }

}  // namespace engine
