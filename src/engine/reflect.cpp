/*
 * Connects JSON templates to C++ components: it reads values, describes classes in a registry,
 * checks component trees and binds calls to methods. ClassRegistry owns a ClassInfo for each class
 * name, and create stamps it on the component, where validateTree uses it for checking. Calls are
 * bound in stages: readBindings checks the JSON's form and queues the rest in ctx.deferred, the
 * queued step finds the method and target, and Binding::fire makes the call. Template mistakes are
 * gathered as error texts, while a wrongly described class aborts the program.
 */
#include "engine/reflect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "engine/log.h"
#include "engine/media/sprite_catalog.h"
#include "engine/templates.h"

namespace engine {

// The phrases complete the "takes ..." message in readBindings, as in "Door.Open takes a whole
// number".
const char* argKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a string";
    case ArgKind::Bool: return "true or false";
    case ArgKind::Object: return "an object path";
  }
  return "?";
}

void LoadContext::error(const std::string& where, const std::string& what) const {
  // With no error list set, the message is dropped.
  if (errors) errors->push_back(file + ": " + where + ": " + what);
}

// Numbers too large for a float (1e39) turn infinite; no position, size or scale may be.
bool readNumber(const Json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return std::isfinite(out);
}

// out needs room for maxCount numbers. Entries beyond the array's length keep the caller's values,
// and a failure partway leaves the earlier ones already overwritten.
bool readVec(const Json& j, float* out, int minCount, int maxCount) {
  if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!readNumber(j[i], out[i])) return false;
  }
  return true;
}

bool readColor(const Json& j, Color& out) {
  if (j.is_array()) {
    // A three-number color keeps the alpha of 1 set here.
    float v[4] = {1, 1, 1, 1};
    if (!readVec(j, v, 3, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  if (!j.is_string()) return false;
  std::string s = j.get<std::string>();
  // Seven characters are '#' and six digits; nine add two digits of alpha.
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned v = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    // Eight hex digits fill 32 bits exactly, so nothing is shifted out.
    v = v * 16 + static_cast<unsigned>(d);
  }
  // "#FF800080" gives v = 0xFF800080: the color is v >> 8 = 0xFF8000 and the alpha 0x80 / 255,
  // about 0.5.
  if (s.size() == 7) out = Color::fromHex(v);
  else out = Color::fromHex(v >> 8, (v & 0xff) / 255.0f);
  return true;
}

// The name is kept beside the lookup result, and a failed lookup is not reported here.
SpriteRef readSprite(const std::string& name) { return {name, Resources::get().sprites().find(name)}; }

GameObject* resolveObject(LoadContext& ctx, const std::string& path, const std::string& where) {
  // A context without a resolver is treated like a path that finds nothing.
  GameObject* obj = ctx.resolve ? ctx.resolve(path) : nullptr;
  if (!obj) ctx.error(where, "no object at path '" + path + "'");
  return obj;
}

// --- field text ---

std::string FieldText<Color>::value(const Color& c) {
  // Room for '#', eight digits and the closing zero; dump then adds the JSON quotes.
  char hex[10];
  std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", c.r8(), c.g8(), c.b8(), c.a8());
  return Json(hex).dump();
}

std::string componentKindName(std::type_index type) {
  if (const ClassInfo* info = ClassRegistry::get().byType(type)) return info->name;
  // A base that templates never place on its own (a drag logic's level hook): its C++ name, namespace dropped.
  int status = 0;
  // __cxa_demangle returns memory from malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && full ? full.get() : type.name();
  size_t colons = name.rfind("::");
  // "engine::Door" becomes "Door"; a name without "::" is returned whole.
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// --- self checks ---

void registrationFault(const std::string& className, const std::string& what) {
  std::fprintf(stderr, "component class %s is described wrongly: %s\n", className.c_str(), what.c_str());
  // nameConditions relies on this not returning, since it uses the search result straight after.
  std::abort();
}

// Finds the declared field behind each condition flag and stores its name, which validate needs
// for its message.
void ClassInfo::nameConditions() {
  for (auto& field : fields) {
    auto& f = field.second;  // named, so the lambda below may capture it (clang 14 cannot capture a structured binding)
    if (!f.conditionFlag) continue;
    auto flag = std::find_if(fields.begin(), fields.end(), [&](auto& entry) { return entry.second.member.is(f.conditionFlag); });
    if (flag == fields.end()) registrationFault(name, f.name + " is required when a flag is on that is not a declared field");
    f.condition = flag->first;
  }
}

void ClassInfo::validate(const Component& c, SelfCheck& out) const {
  for (auto& [fieldName, f] : fields) {
    // A required field with a condition is checked only while that condition holds for this
    // component.
    if (!f.required || (f.neededNow && !f.neededNow(c))) continue;
    std::string lack = f.missing(c);
    // An empty text from missing means the field is filled.
    if (lack.empty()) continue;
    // With a condition named loop the message starts "needed when loop is on, but "; with none it
    // starts "needed, but ".
    out.report(fieldName, (f.condition.empty() ? "needed, but " : "needed when " + f.condition + " is on, but ") + lack);
  }
  for (auto& check : checks) check(c, out);
}

void validateTree(const GameObject& root, const std::string& file, std::vector<std::string>& errors) {
  for (auto& comp : root.components()) {
    const ClassInfo* info = comp->classInfo();
    // A component without a class description has nothing to be checked against.
    if (!info) continue;
    SelfCheck found(file);
    info->validate(*comp, found);
    for (auto& p : found.problems())
      errors.push_back(file + ": object '" + root.path() + "': " + info->name + (p.field.empty() ? "" : "." + p.field) + ": " +
                       p.what);
  }
  // Parents are reported before their children.
  for (auto& child : root.children()) validateTree(*child, file, errors);
}

// --- registry ---

ClassRegistry& ClassRegistry::get() {
  // Built on first use, so a registration running during static initialisation finds it ready.
  static ClassRegistry r;
  return r;
}

ClassInfo& ClassRegistry::add(const std::string& name, std::type_index type) {
  // Adding a name again returns the same ClassInfo with its fields intact. It is held by pointer
  // because byType_ and each created component's info_ keep its raw address.
  auto& slot = byName_[name];
  if (!slot) slot = std::make_unique<ClassInfo>();
  slot->name = name;
  slot->type = type;
  byType_[type] = slot.get();
  return *slot;
}

const ClassInfo* ClassRegistry::byName(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::byType(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ClassRegistry::create(const std::string& name) const {
  const ClassInfo* info = byName(name);
  if (!info) return nullptr;
  auto c = info->create();
  c->info_ = info;
  return c;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, _] : byName_) out.push_back(n);
  return out;
}

// --- bindings ---

GameObject* findInRunningScenes(const std::string& slashPath);

void Binding::fire() const {
  if (!method) return;  // a call that never resolved was reported when its template was read
  std::string missing;
  // A scene target is looked up at the first fire and again whenever the object found earlier has
  // been destroyed, because its Ref then reads as null. A target from the same template has no
  // path to search again.
  if (!target && !sceneTarget.empty()) {
    GameObject* obj = findInRunningScenes(sceneTarget);
    if (obj) target = obj->componentByClass(targetClass);
    missing = obj ? "'/" + sceneTarget + "' has no " + targetClass : "no object '/" + sceneTarget + "' in the running scenes";
  } else if (!target) {
    missing = "its target object is gone";
  }
  if (Component* c = target.get()) {
    method->call(*c, arg);
    return;
  }
  // Reached only without a live target, so missing has been filled in by one of the branches
  // above.
  log::errorOnce(origin + ": call " + targetClass + "." + method->name + " cannot fire: " + missing);
}

namespace {
std::vector<SceneCall>* sceneCallLog = nullptr;
}  // namespace

// The caller keeps ownership of the list, which must outlive the recording; passing null turns
// recording off.
void recordSceneCalls(std::vector<SceneCall>* into) { sceneCallLog = into; }

namespace {

// A null arg stands for "not given": strings and object references accept it and become empty,
// while numbers and bools refuse it. Float accepts 2 as well as 2.5, but Int refuses 2.0.
bool argMatches(ArgKind kind, const Json& arg) {
  switch (kind) {
    case ArgKind::None: return arg.is_null();
    case ArgKind::Int: return arg.is_number_integer();
    case ArgKind::Float: return arg.is_number();
    case ArgKind::String: return arg.is_string() || arg.is_null();
    case ArgKind::Bool: return arg.is_boolean();
    case ArgKind::Object: return arg.is_string() || arg.is_null();
  }
  return false;
}

}  // namespace

void readBindings(const Json& j, std::vector<Binding>& out, LoadContext& ctx, const std::string& where) {
  if (!j.is_array()) {
    ctx.error(where, "expected a list of calls");
    return;
  }
  out.clear();
  // One slot per entry, sized once, because the queued steps keep pointers into out; it must not
  // be resized or destroyed before they run. An entry that fails keeps its slot without a method,
  // and fire skips it.
  out.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& b = j[i];
    std::string at = where + "[" + std::to_string(i) + "]";
    if (!b.is_object() || !b.contains("call") || !b["call"].is_string()) {
      ctx.error(at, "a call needs \"call\": \"Class.Method\"");
      continue;
    }
    std::string call = b["call"].get<std::string>();
    // "Door.Open" splits at the first dot into class "Door" and method "Open".
    size_t dot = call.find('.');
    if (dot == std::string::npos) {
      ctx.error(at, "'" + call + "' must read Class.Method");
      continue;
    }
    std::string cls = call.substr(0, dot), method = call.substr(dot + 1);
    if (b.contains("target") && !b["target"].is_string()) {
      ctx.error(at, "\"target\" must be an object path");
      continue;
    }
    std::string targetPath = b.value("target", std::string());
    Json arg = b.contains("arg") ? b["arg"] : Json();
    Binding* slot = &out[i];
    slot->origin = ctx.file + ": " + at;
    slot->targetClass = cls;
    // Resolving waits in the queue, so a call may name an object that is created later in the same
    // load. ctx is captured by reference and must still exist when the queue runs; the other
    // values are copies.
    ctx.deferred.push_back([slot, &ctx, cls, method, targetPath, arg, at] {
      const MethodInfo* m = nullptr;
      // A leading '/' means an object in the running scenes, which fire looks up by path. Only the
      // class, method and argument can be checked here.
      if (!targetPath.empty() && targetPath[0] == '/') {
        const ClassInfo* info = ClassRegistry::get().byName(cls);
        if (!info) {
          ctx.error(at, "unknown component '" + cls + "'");
          return;
        }
        m = info->method(method);
        slot->sceneTarget = targetPath.substr(1);
        if (sceneCallLog) sceneCallLog->push_back({slot->origin, slot->sceneTarget, cls, method});
      } else {
        GameObject* obj = resolveObject(ctx, targetPath, at);
        if (!obj) return;
        Component* comp = obj->componentByClass(cls);
        if (!comp) {
          ctx.error(at, "object '" + targetPath + "' has no " + cls);
          return;
        }
        // The method comes from the description of the component actually found, which may have
        // none.
        m = comp->classInfo() ? comp->classInfo()->method(method) : nullptr;
        slot->target = comp;
      }
      if (!m) {
        ctx.error(at, cls + " has no bindable method '" + method + "'");
        return;
      }
      if (!argMatches(m->kind, arg)) {
        ctx.error(at, cls + "." + method + " takes " + argKindName(m->kind));
        return;
      }
      // Set only after every check above has passed, since fire takes a non-null method as the
      // sign of a usable call.
      slot->method = m;
      switch (m->kind) {
        case ArgKind::None: break;
        case ArgKind::Int: slot->arg = arg.get<int>(); break;
        case ArgKind::Float: slot->arg = arg.get<float>(); break;
        case ArgKind::String: slot->arg = arg.is_null() ? std::string() : arg.get<std::string>(); break;
        case ArgKind::Bool: slot->arg = arg.get<bool>(); break;
        case ArgKind::Object:
          // A path that finds nothing is reported, yet the call stays bound and passes an empty
          // reference.
          if (arg.is_string()) slot->arg = Ref<GameObject>(resolveObject(ctx, arg.get<std::string>(), at));
          else slot->arg = Ref<GameObject>();
          break;
      }
    });
  }
}


}  // namespace engine
