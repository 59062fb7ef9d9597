#pragma once
#include <string>

namespace engine {

struct SpriteDef;

// A sprite as components hold it: its catalogue name and entry (null for "no sprite").
struct SpriteRef {
  std::string name;
  const SpriteDef* def = nullptr;
  explicit operator bool() const { return def != nullptr; }
  bool operator==(const SpriteRef& o) const { return def == o.def; }
};

}  // namespace engine
