#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

// A scene is a list of root objects loaded from data, addressed by build index.
// The persistent scene (index -1) holds objects that survive scene changes.
class Scene {
 public:
  explicit Scene(int index) : index_(index) {}
  int index() const { return index_; }
  bool live() const { return live_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* addRoot(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> releaseRoot(GameObject* obj);
  GameObject* findRoot(const std::string& name) const;

 private:
  friend class World;
  friend class GameObject;
  int index_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
