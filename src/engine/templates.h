#pragma once
// Content: folders searched in order (an extra content folder first, then the game's data), the sprite
// catalogue, text resources, and object templates built from their JSON files.
//
// A template file holds one object node:
//   {"name": "Sun", "pos": [0, 300], "size": [300, 300], "active": true,
//    "components": [{"type": "Image", "sprite": "sun"},
//                   {"type": "Button", "onClick": [{"target": "", "call": "ClickToPassLogic.TrueClick", "arg": "Mark"}]}],
//    "children": [ ... ]}
// Object references are slash paths from the template's root object ("" is the root itself).
// A node may place another template with "template": "Views/Mark", override its name and placement, and set
// fields of its components: "set": {"Child/Path": {"Image": {"sprite": "star"}}} ("" is the placed root).
// A scene file holds {"roots": [node, ...]}, and its paths start with a root's name.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/reflect.h"

namespace engine {

class SpriteCatalog;

class Resources {
 public:
  static Resources& get();  // the one resource set of the process
  // The folders searched for every file, first one first (an extra content folder before the game's data).
  void setContentDirs(std::vector<std::string> dirs);
  const std::vector<std::string>& contentDirs() const { return dirs_; }
  // The first folder's copy of a file, as a full path.
  std::optional<std::string> findFile(const std::string& relativePath) const;
  std::optional<std::string> readFile(const std::string& relativePath) const;
  // A text resource such as "LevelData/7" (file LevelData/7.txt).
  std::optional<std::string> readText(const std::string& resourcePath) const;
  // Resource names (without extension) under a folder, over all content folders.
  std::vector<std::string> list(const std::string& folder, const std::string& extension) const;
  SpriteCatalog& sprites();  // the sprites of every catalogue loaded
  // Reloads the sprite catalogues of all content folders; returns their errors.
  std::vector<std::string> loadSprites();

 private:
  std::vector<std::string> dirs_;
  std::unique_ptr<SpriteCatalog> sprites_;
};

class Templates {
 public:
  static Templates& get();  // the one template loader of the process; it keeps each parsed file
  // Whether the built tree's components check their own configuration. A piece that only works once a
  // placing template has set its fields is built with Skip when checked on its own.
  enum class Checks { Run, Skip };
  // Builds a fresh object tree from "LevelPrefab/7" (file LevelPrefab/7.json), references resolved, then
  // runs every component's own checks. Any content error makes it return nullptr, with every problem
  // appended to errors.
  std::unique_ptr<GameObject> instantiate(const std::string& path, std::vector<std::string>& errors,
                                          Checks checks = Checks::Run);
  // Builds the roots of a scene file ("Scenes/2"), references resolved and components checked; the roots
  // are not live until the world takes them.
  std::vector<std::unique_ptr<GameObject>> instantiateScene(const std::string& path, std::vector<std::string>& errors);
  bool exists(const std::string& path) const;  // a file for that path is in some content folder
  void clearCache() { cache_.clear(); }        // files are parsed again on their next use

 private:
  std::shared_ptr<const Json> parsed(const std::string& path, std::vector<std::string>& errors);
  std::map<std::string, std::shared_ptr<const Json>> cache_;
};

}  // namespace engine
