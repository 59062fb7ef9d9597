#pragma once
// The object tree: every thing on screen is a GameObject with a rectangle transform,
// children and components.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Trackable {
 public:
  explicit GameObject(std::string name = "Object");
  ~GameObject() override;

  // --- identity ---
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  std::string path() const;  // "Root/Child/Leaf", for diagnostics

  // --- activation ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  Scene* scene() const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1); }
  // Moves this object under a new parent (nullptr: becomes a root of its scene), keeping its local values.
  void setParent(GameObject* newParent, bool keepWorldPosition = false);
  GameObject* addChild(std::unique_ptr<GameObject> child);
  GameObject* find(const std::string& slashPath) const;        // child path "A/B/C"
  GameObject* findDescendant(const std::string& name, bool activeOnly) const;

  // --- components ---
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  Component* attach(std::unique_ptr<Component> c);
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* componentByClass(const std::string& className) const;

  // --- rectangle transform (UI units of the parent; world units for root objects) ---
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  float z = 0;
  Vec3 localEuler{0, 0, 0};  // degrees; z spins in the picture plane, y turns (180 mirrors), x tips
  Vec3 localScale{1, 1, 1};

  Vec2 rectSize() const;          // the rectangle's width and height
  Vec2 rectMin() const;           // lower-left corner in local space (pivot at the origin)
  Vec3 localPosition() const;     // pivot position in the parent's local space
  void setLocalPosition(Vec3 p);
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  Affine localMatrix() const;
  Affine worldMatrix() const;     // to world units
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsets(Vec2 offMin, Vec2 offMax);
  bool containsWorldPoint(Vec2 world) const;

  // --- lifetime (driven by the world) ---
  bool destroyPending() const { return destroyPending_; }
  bool dontDestroyOnLoad = false;

 private:
  friend class World;
  friend class Scene;
  void attachToScene(Scene* s) { scene_ = s; }
  void propagateActivation(bool becameActive);
  Vec2 parentRectSize() const;
  Vec2 anchorReference() const;

  std::string name_, tag_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace engine
