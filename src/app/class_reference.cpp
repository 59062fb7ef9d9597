/*
 * Prints a plain-text reference of the registered component classes to standard output. It walks
 * the registry by name and takes everything from the reflection data, so a newly registered class
 * or field appears without a change here.
 */
#include "app/class_reference.h"

#include <cstdio>
#include <string>

#include "engine/reflect.h"

namespace app {

namespace {

std::string requirement(const engine::FieldInfo& f) {
  if (!f.required) return "";
  return f.condition.empty() ? " (required)" : " (required when " + f.condition + " is on)";
}

void printClass(const engine::ClassInfo& info) {
  std::printf("%s\n", info.name.c_str());
  // Defaults are not stored in the field data: show() reads them from this fresh instance.
  auto defaults = info.create();
  for (auto& [name, f] : info.fields)
    std::printf("  field %s: %s = %s%s\n", name.c_str(), f.kind().c_str(), f.show(*defaults).c_str(), requirement(f).c_str());
  for (auto& [name, m] : info.methods) {
    std::string arg = m.kind == engine::ArgKind::None ? "" : engine::argKindName(m.kind);
    std::printf("  method %s(%s)\n", name.c_str(), arg.c_str());
  }
  if (!info.checks.empty()) std::printf("  and checks more of its configuration when loaded\n");
}

}  // namespace

int printClasses() {
  auto& registry = engine::ClassRegistry::get();
  for (auto& name : registry.names()) printClass(*registry.byName(name));
  return 0;
}

}  // namespace app
