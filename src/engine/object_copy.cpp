/*
 * Copies an object tree in two passes. copyTree() builds the objects and components, recording in
 * the map which copy stands for which original. copyObject() then copies the declared fields,
 * using that map to redirect references.
 */
#include "engine/object_copy.h"

#include <vector>

#include "engine/log.h"
#include "engine/reflect.h"

namespace engine {

namespace {

// One component pair waiting for the second pass.
struct FieldsToCopy {
  const Component* from;
  Component* to;
  const ClassInfo* info;
};

void copyRectangle(const GameObject& from, GameObject& to) {
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.sizeDelta = from.sizeDelta;
  to.anchoredPosition = from.anchoredPosition;
  to.z = from.z;
  to.localEuler = from.localEuler;
  to.localScale = from.localScale;
}

// Builds the objects and components first, so that every reference can then be pointed into the copy.
std::unique_ptr<GameObject> copyTree(const GameObject& original, CopyMap& map, std::vector<FieldsToCopy>& fields) {
  auto copy = std::make_unique<GameObject>(original.name());
  copy->setTag(original.tag());
  // The copy belongs to no scene yet, so neither this nor attach() below activates anything.
  copy->setActive(original.activeSelf());
  copyRectangle(original, *copy);
  map.objects[&original] = copy.get();
  for (const auto& component : original.components()) {
    // Looked up by the component's dynamic type, since create() must build the same class.
    const ClassInfo* info = ClassRegistry::get().byType(typeid(*component));
    if (!info) {
      log::errorOnce("copy of " + original.path() + ": a component of an undeclared class is left out");
      continue;
    }
    auto made = info->create();
    made->setEnabled(component->enabled());
    Component* attached = copy->attach(std::move(made));
    map.components[component.get()] = attached;
    fields.push_back({component.get(), attached, info});
  }
  for (const auto& child : original.children()) copy->addChild(copyTree(*child, map, fields));
  return copy;
}

}  // namespace

std::unique_ptr<GameObject> copyObject(const GameObject& original) {
  CopyMap map;
  std::vector<FieldsToCopy> fields;
  auto copy = copyTree(original, map, fields);
  // Fields wait until the map is complete: a root component may refer to one on a child, which is
  // created later.
  for (const auto& f : fields)
    for (const auto& [name, field] : f.info->fields) field.copy(*f.to, *f.from, map);
  return copy;
}

}  // namespace engine
