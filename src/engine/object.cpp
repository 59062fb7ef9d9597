/*
 * Implements the object tree: ownership, activation, lookup and the rectangle transform, plus the
 * scene's list of root objects. A parent owns its children, and a scene owns its roots; the scene
 * is found by climbing to the root. Operations that change activation or place in the tree compare
 * the live state before and after, and notify the world's components only when it changed. Sizes
 * and positions are computed on demand from the parent upward, so nothing here needs invalidating
 * when an ancestor moves.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/reflect.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children go before this object's components. Left to the member order, components_ would be
// destroyed first.
GameObject::~GameObject() {
  markDead();
  children_.clear();
  components_.clear();
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

// Only the root's scene_ counts; addChild() clears it on the object it takes in.
Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

// Under an inactive parent both states are false, so the switch is stored but no component is
// notified.
void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  Scene* s = scene();
  if (was != now && s && s->live()) propagateActivation(now);
}

void GameObject::propagateActivation(bool becameActive) {
  World& w = World::get();
  // Indexing with a fresh size() each round stays valid if a callback appends to the list, where
  // an iterator might not.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (becameActive) w.activateComponent(c);
    else w.deactivateComponent(c);
  }
  // A child switched off itself was inactive before and stays so, hence its whole subtree is
  // skipped.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->propagateActivation(becameActive);
}

int GameObject::siblingIndex() const {
  // A detached object falls back to its own children, which never contain it, so the result is 0.
  // setSiblingIndex() catches that case by checking that the entry found is this object.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  int from = siblingIndex();
  if (list.empty() || list[from].get() != this) return;
  // The index is the final position, counted after removal. Moving A to 2 in A B C D first leaves
  // B C D, then gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  // Read before the parent changes, so that a subtree already live is not activated a second time.
  bool wasLive = raw->scene() && raw->scene()->live() && raw->activeInHierarchy();
  raw->parent_ = this;
  raw->scene_ = nullptr;
  children_.push_back(std::move(child));
  Scene* s = scene();
  bool nowLive = s && s->live() && raw->activeInHierarchy();
  if (nowLive && !wasLive) raw->propagateActivation(true);
  return raw;
}

// Ownership leaves the old parent or scene, passes through self and goes to the new one. With no
// new parent the object becomes a root of the world's active scene. Moving between two live places
// notifies no component. The new parent must not lie within this object's own subtree.
void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  Vec3 world = worldPosition();
  std::unique_ptr<GameObject> self;
  bool wasLive = scene() && scene()->live() && activeInHierarchy();
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    // The pointer is moved out before the erase; erasing it while it still owned this object would
    // destroy the object in the middle of its own method.
    self = std::move(*it);
    list.erase(it);
  } else if (scene_) {
    self = scene_->releaseRoot(this);
  } else {
    return;  // a detached object is owned by whoever holds it; use addChild
  }
  parent_ = nullptr;
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    Scene* target = World::get().activeScene();
    if (!target) return;
    target->addRoot(std::move(self));
  }
  // The position is restored before activation, so components that wake up see the final place.
  if (keepWorldPosition) setWorldPosition(world);
  bool nowLive = scene() && scene()->live() && activeInHierarchy();
  if (nowLive != wasLive) propagateActivation(nowLive);
}

// Empty parts and "." are skipped, so "A//B" equals "A/B" and an empty path returns this object.
// ".." climbs, and gives nullptr above a root. Children awaiting destruction are not found.
GameObject* GameObject::find(const std::string& slashPath) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (cur && start <= slashPath.size()) {
    size_t end = slashPath.find('/', start);
    std::string part = slashPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty() && part != ".") {
      const GameObject* next = nullptr;
      if (part == "..") next = cur->parent_;
      else
        for (auto& ch : cur->children_)
          if (ch->name_ == part && !ch->destroyPending_) {
            next = ch.get();
            break;
          }
      cur = next;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return const_cast<GameObject*>(cur);
}

// Searches depth first: a match deep under an earlier child wins over a direct child further on.
// Skipping a child skips its subtree too.
GameObject* GameObject::findDescendant(const std::string& name, bool activeOnly) const {
  for (auto& ch : children_) {
    if (ch->destroyPending_ || (activeOnly && !ch->activeSelf_)) continue;
    if (ch->name_ == name) return ch.get();
    if (auto* found = ch->findDescendant(name, activeOnly)) return found;
  }
  return nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Owner and class info are set before activation, so the component can rely on both when it
  // wakes.
  raw->owner_ = this;
  if (!raw->info_) raw->info_ = ClassRegistry::get().byType(typeid(*raw));
  components_.push_back(std::move(c));
  Scene* s = scene();
  if (s && s->live() && activeInHierarchy()) World::get().activateComponent(raw);
  return raw;
}

Component* GameObject::componentByClass(const std::string& className) const {
  for (auto& c : components_)
    if (c->className() == className) return c.get();
  return nullptr;
}

// --- rectangle transform ---

Vec2 GameObject::parentRectSize() const {
  if (parent_) return parent_->rectSize();
  return World::get().rootRectSize(*this);
}

// The anchors take a share of the parent's size and sizeDelta adds to it. With a parent 800 wide,
// anchors 0.25 to 0.75 and sizeDelta -20, the width is 380. A canvas root ignores both and takes
// the canvas size.
Vec2 GameObject::rectSize() const {
  if (!parent_ && World::get().isCanvasRoot(*this)) return World::get().canvasSize();
  Vec2 p = parentRectSize();
  return {p.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 GameObject::rectMin() const {
  Vec2 s = rectSize();
  return {-pivot.x * s.x, -pivot.y * s.y};
}

// The point in the parent's space from which anchoredPosition is measured: the pivot picks a place
// between the two anchors. With a parent 800 wide pivoted at its centre, anchors 0.25 to 0.75 and
// pivot 0, x is -400 + 200 = -200.
Vec2 GameObject::anchorReference() const {
  if (!parent_) return {0, 0};
  Vec2 ps = parent_->rectSize();
  Vec2 pmin = parent_->rectMin();
  Vec2 a = {anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  return {pmin.x + ps.x * a.x, pmin.y + ps.y * a.y};
}

Vec3 GameObject::localPosition() const {
  Vec2 ref = anchorReference();
  return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, z};
}

void GameObject::setLocalPosition(Vec3 p) {
  Vec2 ref = anchorReference();
  anchoredPosition = {p.x - ref.x, p.y - ref.y};
  z = p.z;
}

Affine GameObject::localMatrix() const {
  Vec3 p = localPosition();
  // Turning about y or x shows the object edge-on as the cosine shrinks it; 180 degrees mirrors it.
  float sx = localScale.x * std::cos(localEuler.y * kDegToRad);
  float sy = localScale.y * std::cos(localEuler.x * kDegToRad);
  return Affine::trs({p.x, p.y}, localEuler.z, {sx, sy});
}

Affine GameObject::worldMatrix() const {
  Affine m = localMatrix();
  const GameObject* root = this;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    // Each ancestor multiplies from the left, so the object's own transform applies first and the
    // root's matrix last.
    m = o->localMatrix() * m;
    root = o;
  }
  return World::get().rootMatrix(*root) * m;
}

Vec3 GameObject::worldPosition() const {
  Vec2 w = worldMatrix().apply({0, 0});
  return {w.x, w.y, z};
}

void GameObject::setWorldPosition(Vec3 p) {
  Affine parentWorld = parent_ ? parent_->worldMatrix() : World::get().rootMatrix(*this);
  // Local positions live in the parent's space, so the point is taken back through the parent's
  // matrix, not this object's.
  Vec2 local = parentWorld.inverse().apply({p.x, p.y});
  setLocalPosition({local.x, local.y, z});
}

// Distance from the lower anchor corner to the rectangle's lower-left corner; the stretch between
// the anchors cancels out. Position 10, sizeDelta 40 and pivot 0.5 give -10 here and 30 in
// offsetMax().
Vec2 GameObject::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 GameObject::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Inverse of the two getters: offsets -10 and 30 give sizeDelta 40 and, with pivot 0.5, position
// 10.
void GameObject::setOffsets(Vec2 offMin, Vec2 offMax) {
  sizeDelta = offMax - offMin;
  anchoredPosition = {offMin.x + sizeDelta.x * pivot.x, offMin.y + sizeDelta.y * pivot.y};
}

bool GameObject::containsWorldPoint(Vec2 world) const {
  Affine m = worldMatrix();
  // A matrix with a determinant this near zero has no usable inverse.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing or turned edge-on
  Vec2 local = m.inverse().apply(world);
  Vec2 mn = rectMin(), s = rectSize();
  return local.x >= mn.x && local.y >= mn.y && local.x <= mn.x + s.x && local.y <= mn.y + s.y;
}

// --- scene ---

GameObject* Scene::addRoot(std::unique_ptr<GameObject> obj) {
  GameObject* raw = obj.get();
  // Adding a root activates nothing by itself; setParent() does that afterwards.
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(obj));
  return raw;
}

// Hands ownership to the caller, or returns nullptr when the object is not a root here.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject* obj) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == obj; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  out->scene_ = nullptr;
  return out;
}

GameObject* Scene::findRoot(const std::string& name) const {
  for (auto& r : roots_)
    if (r->name() == name && !r->destroyPending()) return r.get();
  return nullptr;
}

}  // namespace engine
