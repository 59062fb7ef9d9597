/*
 * Turns JSON from the content folders into trees of game objects. Resources finds and reads files,
 * Templates parses and caches them, and a Builder creates objects, components and fields from the
 * nodes. References wait in a deferred list until the tree stands, because they may name objects
 * that come later in the file. A placed template goes back through Templates::instantiate, with
 * the static build stack and depth counter guarding against endless placement, so builds must not
 * run in parallel. Problems are collected in the caller's error list, and building goes on where
 * it can, to report several at once.
 */
#include "engine/templates.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/log.h"
#include "engine/media/json_text.h"
#include "engine/media/file_access.h"
#include "engine/media/sprite_catalog.h"

namespace engine {

// --- resources ---

Resources& Resources::get() {
  static Resources r;
  return r;
}

// The order is the priority for findFile. Sprites already loaded and templates already parsed are
// not touched, so the folders belong in place before either is read.
void Resources::setContentDirs(std::vector<std::string> dirs) { dirs_ = std::move(dirs); }

// The first folder that has the file wins: with folders A and B both holding x.json, A/x.json is
// returned and B's is hidden. A path that staysInside refuses is treated like a missing file.
std::optional<std::string> Resources::findFile(const std::string& rel) const {
  if (!staysInside(rel)) return std::nullopt;
  for (auto& d : dirs_) {
    std::string full = d + "/" + rel;
    if (fileExists(full)) return full;
  }
  return std::nullopt;
}

// A missing file is silent and left to the caller to report, while a file that exists but cannot
// be read is logged. Both return nullopt.
std::optional<std::string> Resources::readFile(const std::string& rel) const {
  auto full = findFile(rel);
  if (!full) return std::nullopt;
  std::string why;
  auto bytes = readWholeFile(*full, why);
  if (!bytes) log::errorOnce(*full + " " + why);
  return bytes;
}

std::optional<std::string> Resources::readText(const std::string& resourcePath) const {
  return readFile(resourcePath + ".txt");
}

// Merges the folders into one sorted list of names without duplicates. ext needs its dot, as in
// ".json", and the names come back without it. A folder that cannot be opened adds nothing,
// because the error code makes the iteration empty instead of throwing.
std::vector<std::string> Resources::list(const std::string& folder, const std::string& ext) const {
  std::set<std::string> names;
  for (auto& d : dirs_) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(d + "/" + folder, ec))
      if (entry.path().extension() == ext) names.insert(entry.path().stem().string());
  }
  return {names.begin(), names.end()};
}

SpriteCatalog& Resources::sprites() {
  if (!sprites_) sprites_ = std::make_unique<SpriteCatalog>();
  return *sprites_;
}

// Each content folder has its main catalogue, sprites.json, and may add catalogues of its own in sprites/
// (one per batch of levels, so their art stays apart). Paths inside a catalogue are relative to its folder.
std::vector<std::string> Resources::loadSprites() {
  std::vector<std::string> errors;
  sprites().clear();
  for (auto& d : dirs_) {
    std::vector<std::string> files{d + "/sprites.json"};
    std::vector<std::string> extra;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(d + "/sprites", ec))
      if (entry.path().extension() == ".json") extra.push_back(entry.path().string());
    // Directory order is unspecified, so sorting gives the same load order on every machine, with
    // the main catalogue of the folder first.
    std::sort(extra.begin(), extra.end());
    files.insert(files.end(), extra.begin(), extra.end());
    for (auto& file : files)
      if (fileExists(file)) sprites().load(file, errors);
  }
  return errors;
}

// --- template building ---

namespace {

// Templates being built right now, outermost first: a template that places itself is caught here.
std::vector<std::string>& buildStack() {
  // instantiate pushes and pops the paths. An empty stack therefore also means that no template is
  // being built, which marks the outermost call.
  static std::vector<std::string> stack;
  return stack;
}
bool& cycleReported() {
  // Set once a cycle or too deep nesting has been reported. The placements around it then fail
  // without adding a message of their own, and the next outermost instantiate clears it.
  static bool reported = false;
  return reported;
}
// How deep the object being built sits, counting the objects of every template that places it: a
// long chain of templates, each placing the next, must end in an error, not in a stack overflow.
constexpr int kMaxNesting = 64;
int& placementDepth() {
  static int depth = 0;
  return depth;
}

// What the paths in one file are resolved against. A template fills root and a scene fills
// sceneRoots, and resolve looks at root first.
struct Scope {
  LoadContext ctx;
  GameObject* root = nullptr;                 // template scope
  std::vector<GameObject*> sceneRoots;        // scene scope
};

class Builder {
 public:
  explicit Builder(std::vector<std::string>& errors) : errors_(errors) {}

  Scope& newScope(const std::string& file) {
    // Scopes are held by pointer so that their addresses stay put when the vector grows, since
    // resolve captures one. It reads root and sceneRoots when called, which lets both be filled
    // after the objects are built.
    scopes_.push_back(std::make_unique<Scope>());
    Scope& s = *scopes_.back();
    s.ctx.file = file;
    s.ctx.errors = &errors_;
    Scope* sp = &s;
    s.ctx.resolve = [sp](const std::string& path) -> GameObject* {
      if (sp->root) return sp->root->find(path);
      // In a scene the first part of the path picks the root: "Menu/Title" finds the root Menu and
      // searches it for Title, while "Menu" gives the root itself. With two roots of one name the
      // earlier one answers, even if the rest of the path is not found in it.
      size_t slash = path.find('/');
      std::string first = path.substr(0, slash);
      for (GameObject* r : sp->sceneRoots)
        if (r->name() == first) return slash == std::string::npos ? r : r->find(path.substr(slash + 1));
      return nullptr;
    };
    return s;
  }

  std::unique_ptr<GameObject> build(const Json& node, Scope& scope, const std::string& parentPath, int depth);

  // Runs the work put off while fields were read. The scope's roots must be set by then, or
  // resolve finds nothing. The index loop reads the size again each time, so actions added along
  // the way are reached too.
  void finish() {
    for (auto& s : scopes_)
      for (size_t i = 0; i < s->ctx.deferred.size(); ++i) s->ctx.deferred[i]();
  }
  size_t errorCount() const { return errors_.size(); }

 private:
  bool readTransform(const Json& node, GameObject& obj, Scope& scope, const std::string& where);
  void readComponent(const Json& j, GameObject& obj, Scope& scope, const std::string& where);
  void applyOverrides(const Json& set, GameObject& placed, Scope& scope, const std::string& where);

  std::vector<std::string>& errors_;
  std::vector<std::unique_ptr<Scope>> scopes_;
};

// A key handled in readTransform or build must also be listed here, or build reports it as unknown
// wherever it is used. "comment" is accepted and has no effect.
const std::set<std::string> kNodeKeys = {"name", "active", "tag", "pos", "z", "size", "anchorMin", "anchorMax", "pivot",
                                        "offsetMin", "offsetMax", "stretch", "rot", "rotation", "scale", "components",
                                        "children", "template", "set", "comment"};

bool readVec2(const Json& j, Vec2& out) {
  float v[2];
  if (!readVec(j, v, 2, 2)) return false;
  out = {v[0], v[1]};
  return true;
}

// Keys that are absent leave the object's value alone, so a placed template keeps its own layout
// where the placing node says nothing. A bad value is reported and the remaining keys are still
// read.
bool Builder::readTransform(const Json& node, GameObject& obj, Scope& scope, const std::string& where) {
  auto bad = [&](const char* key, const char* what) {
    scope.ctx.error(where, std::string("'") + key + "': " + what);
    return false;
  };
  // Stretching comes first so that explicit anchors, size or position in the same node can still
  // change it.
  if (node.contains("stretch") && node["stretch"].is_boolean() && node["stretch"].get<bool>()) {
    obj.anchorMin = {0, 0};
    obj.anchorMax = {1, 1};
    obj.sizeDelta = {0, 0};
  }
  struct V2 {
    const char* key;
    Vec2* out;
  } vecs[] = {{"anchorMin", &obj.anchorMin}, {"anchorMax", &obj.anchorMax}, {"pivot", &obj.pivot},
              {"size", &obj.sizeDelta}, {"pos", &obj.anchoredPosition}};
  for (auto& v : vecs)
    if (node.contains(v.key) && !readVec2(node[v.key], *v.out)) bad(v.key, "expected [x, y]");
  // Offsets are applied after anchors, pivot, size and position and so have the last word over
  // them. Starting from the current pair means that giving one offset keeps the other.
  if (node.contains("offsetMin") || node.contains("offsetMax")) {
    Vec2 mn = obj.offsetMin(), mx = obj.offsetMax();
    if (node.contains("offsetMin") && !readVec2(node["offsetMin"], mn)) bad("offsetMin", "expected [x, y]");
    if (node.contains("offsetMax") && !readVec2(node["offsetMax"], mx)) bad("offsetMax", "expected [x, y]");
    obj.setOffsets(mn, mx);
  }
  if (node.contains("z") && !readNumber(node["z"], obj.z)) bad("z", "expected a number");
  if (node.contains("rot") && !readNumber(node["rot"], obj.localEuler.z)) bad("rot", "expected degrees");
  if (node.contains("rotation")) {
    float v[3] = {0, 0, 0};
    if (!readVec(node["rotation"], v, 3, 3)) bad("rotation", "expected [x, y, z] degrees");
    // Replaces all three angles, including a z that "rot" has just set.
    obj.localEuler = {v[0], v[1], v[2]};
  }
  if (node.contains("scale")) {
    float s;
    float v[3] = {1, 1, 1};
    // One number scales all axes alike. A list of two leaves z at 1: [2, 3] gives {2, 3, 1}.
    if (readNumber(node["scale"], s)) obj.localScale = {s, s, s};
    else if (readVec(node["scale"], v, 2, 3)) obj.localScale = {v[0], v[1], v[2]};
    else bad("scale", "expected a number or [x, y(, z)]");
  }
  if (node.contains("active")) {
    if (!node["active"].is_boolean()) bad("active", "expected true or false");
    else obj.setActive(node["active"].get<bool>());
  }
  if (node.contains("tag")) {
    if (!node["tag"].is_string()) bad("tag", "expected a string");
    else obj.setTag(node["tag"].get<std::string>());
  }
  return true;
}

// Fields are looked up by name in the class's registered table. An unknown class skips the whole
// component, while an unknown or mistyped field is reported and the others are still read. The
// component joins the object after its fields have been read.
void Builder::readComponent(const Json& j, GameObject& obj, Scope& scope, const std::string& where) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    scope.ctx.error(where, "a component needs a \"type\"");
    return;
  }
  std::string type = j["type"].get<std::string>();
  const ClassInfo* info = ClassRegistry::get().byName(type);
  if (!info) {
    scope.ctx.error(where, "unknown component '" + type + "'");
    return;
  }
  auto comp = info->create();
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type" || it.key() == "comment") continue;
    std::string at = where + ": " + type + "." + it.key();
    if (it.key() == "enabled") {
      if (it->is_boolean()) comp->setEnabled(it->get<bool>());
      else scope.ctx.error(at, "expected true or false");
      continue;
    }
    auto f = info->fields.find(it.key());
    if (f == info->fields.end()) {
      scope.ctx.error(at, "unknown field");
      continue;
    }
    if (!f->second.read(*comp, *it, scope.ctx, at)) scope.ctx.error(at, "wrong type of value");
  }
  obj.attach(std::move(comp));
}

// "set": {"Path/In/Placed": {"Class": {"field": value}}} changes fields of a placed template. Its values are
// read in the placing file's scope, so references and calls point into the placing template.
void Builder::applyOverrides(const Json& set, GameObject& placed, Scope& scope, const std::string& where) {
  if (!set.is_object()) {
    scope.ctx.error(where, "'set' must map object paths to {\"Class\": {field: value}}");
    return;
  }
  std::set<std::pair<const Component*, std::string>> written;  // one field set through two paths is an error
  for (auto it = set.begin(); it != set.end(); ++it) {
    std::string at = where + ": set '" + it.key() + "'";
    // The path is searched inside the placed template, while the values are read with the placing
    // file's scope. Both contexts matter here, and swapping them would point references at the
    // wrong tree.
    GameObject* target = placed.find(it.key());
    if (!target || !it->is_object()) {
      scope.ctx.error(at, target ? "expected {\"Class\": {field: value}}" : "no such object in the placed template");
      continue;
    }
    for (auto c = it->begin(); c != it->end(); ++c) {
      Component* comp = target->componentByClass(c.key());
      const ClassInfo* info = comp ? comp->classInfo() : nullptr;
      if (!info || !c->is_object()) {
        scope.ctx.error(at, "no component " + c.key() + " to set");
        continue;
      }
      for (auto f = c->begin(); f != c->end(); ++f) {
        std::string fieldAt = at + ": " + c.key() + "." + f.key();
        auto field = info->fields.find(f.key());
        // A second write is refused and the first value stays. The pair is recorded before the
        // value is read, so a field also counts as written when its value has the wrong type.
        if (field == info->fields.end()) scope.ctx.error(fieldAt, "unknown field");
        else if (!written.emplace(comp, f.key()).second) scope.ctx.error(fieldAt, "set twice (two paths name this object)");
        else if (!field->second.read(*comp, *f, scope.ctx, fieldAt)) scope.ctx.error(fieldAt, "wrong type of value");
      }
    }
  }
}

// Returns null after reporting an error when the node cannot become an object. The parent then
// leaves that child out and goes on with its siblings. depth counts from the root of the current
// file, and placementDepth adds what lies around it.
std::unique_ptr<GameObject> Builder::build(const Json& node, Scope& scope, const std::string& parentPath, int depth) {
  if (!node.is_object()) {
    scope.ctx.error("object under '" + parentPath + "'", "expected an object node");
    return nullptr;
  }
  if (placementDepth() + depth > kMaxNesting) {
    scope.ctx.error("object under '" + parentPath + "'",
                    "objects nested more than " + std::to_string(kMaxNesting) + " deep, counting placed templates");
    cycleReported() = true;
    return nullptr;
  }
  const bool named = node.contains("name") && node["name"].is_string();
  if (node.contains("name") && !named) scope.ctx.error("object under '" + parentPath + "'", "'name': expected a string");
  std::string name = named ? node["name"].get<std::string>() : std::string("Object");
  // Paths serve the error messages: a node Icon under Menu is reported as object 'Menu/Icon', and
  // one without a name as Object.
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  std::string where = "object '" + path + "'";
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!kNodeKeys.count(it.key())) scope.ctx.error(where, "unknown key '" + it.key() + "'");

  std::unique_ptr<GameObject> obj;
  if (node.contains("template")) {
    std::string sub = node["template"].is_string() ? node["template"].get<std::string>() : "";
    auto& stack = buildStack();
    // If A places B and B places A, the stack holds A and B when B's node is read, so A is found
    // and the loop ends here.
    if (std::find(stack.begin(), stack.end(), sub) != stack.end()) {
      scope.ctx.error(where, "places template '" + sub + "' inside itself");
      cycleReported() = true;
      return nullptr;
    }
    // The placed file starts again at depth 0, so this node's depth is carried over: a template
    // placed at depth 2 starts at 3. The plus one makes a chain of roots that place each other
    // grow by one per link. It is taken back before the result is checked, so a failure leaves the
    // counter right.
    placementDepth() += depth + 1;
    auto json = Templates::get().instantiate(sub, errors_);  // a separate build: its own reference scope
    placementDepth() -= depth + 1;
    if (!json) {
      if (!cycleReported()) scope.ctx.error(where, "cannot place template '" + sub + "'");
      return nullptr;
    }
    obj = std::move(json);
    // Without a name in the placing node, the object keeps the one from its template.
    if (named) obj->setName(name);
    // Overrides run before this node adds components and children of its own, so they reach what
    // the template brought along.
    if (node.contains("set")) applyOverrides(node["set"], *obj, scope, where);
  } else {
    obj = std::make_unique<GameObject>(name);
  }
  readTransform(node, *obj, scope, where);
  if (node.contains("components")) {
    if (!node["components"].is_array()) scope.ctx.error(where, "'components' must be a list");
    else
      for (auto& c : node["components"]) readComponent(c, *obj, scope, where);
  }
  if (node.contains("children")) {
    if (!node["children"].is_array()) scope.ctx.error(where, "'children' must be a list");
    else
      for (auto& ch : node["children"])
        if (auto child = build(ch, scope, path, depth + 1)) obj->addChild(std::move(child));
  }
  return obj;
}


}  // namespace

Templates& Templates::get() {
  static Templates t;
  return t;
}

// The cache key is the path without ".json". Failures are not cached, so asking again reads the
// file again and repeats the error. The shared pointer keeps the parsed tree alive for a caller
// while nested builds add to the cache.
std::shared_ptr<const Json> Templates::parsed(const std::string& path, std::vector<std::string>& errors) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  if (!staysInside(path + ".json")) {
    errors.push_back(path + ".json: outside the content folders; name templates from a content folder down");
    return nullptr;
  }
  auto text = Resources::get().readFile(path + ".json");
  if (!text) {
    errors.push_back(path + ".json: not found");
    return nullptr;
  }
  auto j = parseContentJson(*text, path + ".json", errors);
  if (!j) return nullptr;
  auto shared = std::make_shared<const Json>(std::move(*j));
  cache_[path] = shared;
  return shared;
}

// Tells whether a file is found, not whether it parses or builds.
bool Templates::exists(const std::string& path) const { return Resources::get().findFile(path + ".json").has_value(); }

std::unique_ptr<GameObject> Templates::instantiate(const std::string& path, std::vector<std::string>& errors,
                                                   Checks checks) {
  auto json = parsed(path, errors);
  if (!json) return nullptr;
  auto& stack = buildStack();
  // Placed templates arrive here with a filled stack and must not clear the flag, or the
  // placements around them would report the same failure again.
  if (stack.empty()) cycleReported() = false;
  stack.push_back(path);
  // The list may already hold errors from earlier work, so success is judged by whether this build
  // added to it.
  size_t before = errors.size();
  Builder builder(errors);
  Scope& scope = builder.newScope(path + ".json");
  auto root = builder.build(*json, scope, "", 0);
  // Must be set before finish, because the deferred references search from this root.
  scope.root = root.get();
  if (root) builder.finish();
  // Popped before the checks below, so that an empty stack there means this was the outermost
  // template.
  stack.pop_back();
  // A placed template is checked as part of the template placing it, once that one has set its fields.
  if (root && stack.empty() && checks == Checks::Run && errors.size() == before)
    validateTree(*root, path + ".json", errors);
  // A tree with new errors is dropped as a whole, including errors found by validateTree, so the
  // caller gets a complete object or null.
  if (errors.size() != before) return nullptr;
  return root;
}

// Unlike instantiate, this returns the roots that could be built even when errors were added, so
// the caller has to look at the error list as well.
std::vector<std::unique_ptr<GameObject>> Templates::instantiateScene(const std::string& path,
                                                                    std::vector<std::string>& errors) {
  std::vector<std::unique_ptr<GameObject>> roots;
  auto json = parsed(path, errors);
  if (!json) return roots;
  if (!json->contains("roots") || !(*json)["roots"].is_array()) {
    errors.push_back(path + ".json: a scene needs a \"roots\" list");
    return roots;
  }
  Builder builder(errors);
  Scope& scope = builder.newScope(path + ".json");
  for (auto& node : (*json)["roots"])
    if (auto r = builder.build(node, scope, "", 0)) {
      // The plain pointer is noted before ownership moves to roots; moving a unique_ptr leaves the
      // object where it is.
      scope.sceneRoots.push_back(r.get());
      roots.push_back(std::move(r));
    }
  // Waits for the last root, so a reference in one root can name an object in a later one.
  // Validation follows, when those references have been filled in.
  builder.finish();
  for (auto& r : roots) validateTree(*r, path + ".json", errors);
  return roots;
}

}  // namespace engine
