#pragma once
// Each component class declares once, in a static describe(), the fields that templates may set
// and the methods that buttons, triggers and delayed calls may bind to by name:
//
//   struct Lamp : engine::Component {
//     bool isOn = false; engine::Ref<engine::GameObject> glow;
//     void Toggle();
//     static void describe(engine::ClassBuilder<Lamp>& c) {
//       c.field("isOn", &Lamp::isOn).field("glow", &Lamp::glow).method("Toggle", &Lamp::Toggle);
//     }
//   };
//   NOGGLE_COMPONENT(Lamp)
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/member_identity.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/sprite.h"

namespace engine {

using Json = nlohmann::json;
// The kind of argument a bindable method takes, and an argument as a bound call holds it.
enum class ArgKind { None, Int, Float, String, Bool, Object };
using Arg = std::variant<std::monostate, int, float, std::string, bool, Ref<GameObject>>;
const char* argKindName(ArgKind k);  // in an author's words: "a whole number", "an object path", ...

// Where a template value is being read, for error messages and deferred reference resolution.
struct LoadContext {
  std::string file;                            // as errors name it: "LevelPrefab/7.json"
  std::string objectPath;
  std::vector<std::string>* errors = nullptr;  // where error() appends
  std::function<GameObject*(const std::string& path)> resolve;  // object path within the file
  std::vector<std::function<void()>> deferred;                    // run once the whole tree exists

  void error(const std::string& where, const std::string& what) const;  // appends "file: where: what"
};

// --- field codecs: how a JSON value becomes a field value ---
template <class T, class Enable = void>
struct FieldCodec;

bool readNumber(const Json& j, float& out);                            // false unless j is a number
bool readColor(const Json& j, Color& out);                             // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)]
bool readVec(const Json& j, float* out, int minCount, int maxCount);   // an array of minCount..maxCount numbers
SpriteRef readSprite(const std::string& name);                         // looks the name up in the sprite catalogue
// The object at a path of the file being read; reports "no object at path" at `where` when there is none.
GameObject* resolveObject(LoadContext& ctx, const std::string& path, const std::string& where);

template <>
struct FieldCodec<int> {
  static bool read(const Json& j, int& out, LoadContext&, const std::string&) {
    if (!j.is_number()) return false;
    const double value = j.get<double>();  // whole numbers only, and none past int's range
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) ||
        value != std::floor(value))
      return false;
    out = static_cast<int>(value);
    return true;
  }
};
template <>
struct FieldCodec<float> {
  static bool read(const Json& j, float& out, LoadContext&, const std::string&) { return readNumber(j, out); }
};
template <>
struct FieldCodec<bool> {
  static bool read(const Json& j, bool& out, LoadContext&, const std::string&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
};
template <>
struct FieldCodec<std::string> {
  static bool read(const Json& j, std::string& out, LoadContext&, const std::string&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
};
template <>
struct FieldCodec<Vec2> {
  static bool read(const Json& j, Vec2& out, LoadContext&, const std::string&) {
    float v[2];
    if (!readVec(j, v, 2, 2)) return false;
    out = {v[0], v[1]};
    return true;
  }
};
template <>
struct FieldCodec<Vec3> {
  static bool read(const Json& j, Vec3& out, LoadContext&, const std::string&) {
    float v[3] = {0, 0, 0};
    if (!readVec(j, v, 2, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
};
template <>
struct FieldCodec<Color> {
  static bool read(const Json& j, Color& out, LoadContext&, const std::string&) { return readColor(j, out); }
};
template <>
struct FieldCodec<SpriteRef> {
  static bool read(const Json& j, SpriteRef& out, LoadContext& ctx, const std::string& where) {
    if (j.is_null()) {
      out = {};
      return true;
    }
    if (!j.is_string()) return false;
    out = readSprite(j.get<std::string>());
    if (!out.def) ctx.error(where, "unknown sprite '" + j.get<std::string>() + "'");
    return true;
  }
};
template <>
struct FieldCodec<Ref<GameObject>> {
  static bool read(const Json& j, Ref<GameObject>& out, LoadContext& ctx, const std::string& where) {
    if (j.is_null()) return true;
    if (!j.is_string()) return false;
    std::string path = j.get<std::string>();
    ctx.deferred.push_back([&out, &ctx, path, where] { out = resolveObject(ctx, path, where); });
    return true;
  }
};
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static bool read(const Json& j, Ref<C>& out, LoadContext& ctx, const std::string& where) {
    if (j.is_null()) return true;
    if (!j.is_string()) return false;
    std::string path = j.get<std::string>();
    ctx.deferred.push_back([&out, &ctx, path, where] {
      GameObject* obj = resolveObject(ctx, path, where);
      if (!obj) return;
      out = obj->getComponent<C>();
      if (!out) ctx.error(where, "object '" + path + "' has no component of the needed kind");
    });
    return true;
  }
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static bool read(const Json& j, std::vector<T>& out, LoadContext& ctx, const std::string& where) {
    if (!j.is_array()) return false;
    out.clear();
    out.resize(j.size());  // sized once: deferred references point into the elements
    for (size_t i = 0; i < j.size(); ++i) {
      std::string at = where + "[" + std::to_string(i) + "]";
      if (!FieldCodec<T>::read(j[i], out[i], ctx, at)) {
        ctx.error(at, "wrong type");
      }
    }
    return true;
  }
};
// Enumerations are written as their number or, where EnumNames names them, as their name.
template <class E>
struct EnumNames {
  static const std::vector<std::string>* names() { return nullptr; }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool read(const Json& j, E& out, LoadContext&, const std::string&) {
    if (j.is_number_integer()) {
      out = static_cast<E>(j.get<int>());
      return true;
    }
    const auto* names = EnumNames<E>::names();
    if (!j.is_string() || !names) return false;
    for (size_t i = 0; i < names->size(); ++i)
      if ((*names)[i] == j.get<std::string>()) {
        out = static_cast<E>(i);
        return true;
      }
    return false;
  }
};

// --- field copies: how a copied object takes a field value from its original ---
// While a subtree is copied, references to objects and components inside it are pointed at their counterparts
// in the copy; references to anything outside stay as they are.
struct CopyMap {
  std::map<const GameObject*, GameObject*> objects;
  std::map<const Component*, Component*> components;
  GameObject* object(GameObject* original) const {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  Component* component(Component* original) const {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
  }
};

template <class T, class Enable = void>
struct FieldCopy {
  static void copy(T& to, const T& from, const CopyMap&) { to = from; }
};
template <>
struct FieldCopy<Ref<GameObject>> {
  static void copy(Ref<GameObject>& to, const Ref<GameObject>& from, const CopyMap& map) { to = map.object(from.get()); }
};
template <class C>
struct FieldCopy<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static void copy(Ref<C>& to, const Ref<C>& from, const CopyMap& map) {
    to = static_cast<C*>(map.component(from.get()));
  }
};
template <class T>
struct FieldCopy<std::vector<T>> {
  static void copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map) {
    to.clear();
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCopy<T>::copy(to[i], from[i], map);
  }
};

// --- field presence: what a needed field lacks ("" when it holds what it needs) ---
// Only kinds that can be left empty in a template have one; numbers and flags always hold a value.
template <class T, class Enable = void>
struct FieldPresence {
  static constexpr bool known = false;
};
template <>
struct FieldPresence<Ref<GameObject>> {
  static constexpr bool known = true;
  static std::string missing(const Ref<GameObject>& r) { return r ? "" : "not set"; }
};
template <class C>
struct FieldPresence<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr bool known = true;
  static std::string missing(const Ref<C>& r) { return r ? "" : "not set"; }
};
template <>
struct FieldPresence<SpriteRef> {
  static constexpr bool known = true;
  static std::string missing(const SpriteRef& s) { return s.name.empty() ? "not set" : ""; }
};
template <>
struct FieldPresence<std::string> {
  static constexpr bool known = true;
  static std::string missing(const std::string& s) { return s.empty() ? "empty" : ""; }
};
template <class T>
struct FieldPresence<std::vector<T>> {
  static constexpr bool known = true;
  static std::string missing(const std::vector<T>& v) {
    if (v.empty()) return "empty";
    if constexpr (FieldPresence<T>::known)
      for (size_t i = 0; i < v.size(); ++i)
        if (!FieldPresence<T>::missing(v[i]).empty()) return "item " + std::to_string(i) + " not set";
    return "";
  }
};

// --- field text: a field's kind and value as the class reference prints them ---
std::string componentKindName(std::type_index type);  // the registered class name, or the C++ one
template <class T, class Enable = void>
struct FieldText;
template <>
struct FieldText<int> {
  static std::string kind() { return "int"; }
  static std::string value(int v) { return std::to_string(v); }
};
template <>
struct FieldText<float> {
  static std::string kind() { return "number"; }
  static std::string value(float v) { return Json(v).dump(); }
};
template <>
struct FieldText<bool> {
  static std::string kind() { return "bool"; }
  static std::string value(bool v) { return v ? "true" : "false"; }
};
template <>
struct FieldText<std::string> {
  static std::string kind() { return "text"; }
  static std::string value(const std::string& v) { return Json(v).dump(); }
};
template <>
struct FieldText<Vec2> {
  static std::string kind() { return "[x, y]"; }
  static std::string value(const Vec2& v) { return Json({v.x, v.y}).dump(); }
};
template <>
struct FieldText<Vec3> {
  static std::string kind() { return "[x, y, z]"; }
  static std::string value(const Vec3& v) { return Json({v.x, v.y, v.z}).dump(); }
};
template <>
struct FieldText<Color> {
  static std::string kind() { return "colour"; }
  static std::string value(const Color& c);
};
template <>
struct FieldText<SpriteRef> {
  static std::string kind() { return "sprite"; }
  static std::string value(const SpriteRef& s) { return s.name.empty() ? "none" : Json(s.name).dump(); }
};
template <>
struct FieldText<Ref<GameObject>> {
  static std::string kind() { return "object"; }
  static std::string value(const Ref<GameObject>& r) { return r ? "set" : "none"; }
};
template <class C>
struct FieldText<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static std::string kind() { return componentKindName(typeid(C)); }
  static std::string value(const Ref<C>& r) { return r ? "set" : "none"; }
};
template <class T>
struct FieldText<std::vector<T>> {
  static std::string kind() { return "list of " + FieldText<T>::kind(); }
  static std::string value(const std::vector<T>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + FieldText<T>::value(v[i]);
    return out + "]";
  }
};
template <class E>
struct FieldText<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string kind() {
    const auto* names = EnumNames<E>::names();
    if (!names) return "int";
    std::string out;
    for (auto& n : *names) out += (out.empty() ? "" : "|") + n;
    return out;
  }
  static std::string value(E e) {
    const auto* names = EnumNames<E>::names();
    size_t i = static_cast<size_t>(e);
    return names && i < names->size() ? (*names)[i] : std::to_string(static_cast<int>(e));
  }
};

// What a component's own check found wrong with its configuration, field by field.
class SelfCheck {
 public:
  explicit SelfCheck(std::string file = "") : file_(std::move(file)) {}
  // The template file being checked ("LevelPrefab/226es.json"), for a class whose rules depend on the level.
  const std::string& file() const { return file_; }
  struct Problem {
    std::string field, what;
  };
  // One problem with a field ("" for the component as a whole).
  void report(const std::string& field, const std::string& what) { problems_.push_back({field, what}); }
  // A field a mode needs, in the words of the declared requirements: needs("_true", _true, "isLv41 is on").
  template <class F>
  void needs(const std::string& field, const F& value, const std::string& when) {
    if (auto lack = FieldPresence<F>::missing(value); !lack.empty()) report(field, "needed when " + when + ", but " + lack);
  }
  const std::vector<Problem>& problems() const { return problems_; }

 private:
  std::string file_;
  std::vector<Problem> problems_;
};

// --- class descriptions ---
// One template field of a class, as its describe() declared it.
struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const Json&, LoadContext&, const std::string& where)> read;
  std::function<void(Component& to, const Component& from, const CopyMap&)> copy;
  std::function<std::string(const Component&)> missing;  // null for kinds that are never empty
  std::function<std::string()> kind;                      // "int", "object", "list of sprite", ...
  std::function<std::string(const Component&)> show;     // the value as the reference prints it
  bool required = false;
  std::string condition;                            // the mode flag that makes it needed ("" for always)
  std::function<bool(const Component&)> neededNow;  // null when always needed
  MemberIdentity conditionFlag;
  MemberIdentity member;
};
// One bindable method: what buttons, triggers and delayed calls may call by name.
struct MethodInfo {
  std::string name;
  ArgKind kind = ArgKind::None;                      // its one argument, if any
  std::function<void(Component&, const Arg&)> call;  // calls it on a component of the class
  MemberIdentity member;
};
// A component class as templates know it: its name, how to make one, its fields, methods and checks.
struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // a new component with the class's defaults
  std::map<std::string, FieldInfo> fields;
  std::map<std::string, MethodInfo> methods;
  std::vector<std::function<void(const Component&, SelfCheck&)>> checks;  // declared with ClassBuilder::check
  // The bindable method of that name, or nullptr.
  const MethodInfo* method(const std::string& n) const {
    auto it = methods.find(n);
    return it == methods.end() ? nullptr : &it->second;
  }
  // The declared method or field behind a member pointer, or nullptr.
  template <class P>
  const MethodInfo* methodByPointer(P p) const {
    for (auto& [_, m] : methods)
      if (m.member.is(p)) return &m;
    return nullptr;
  }
  template <class P>
  const FieldInfo* fieldByPointer(P p) const {
    for (auto& [_, f] : fields)
      if (f.member.is(p)) return &f;
    return nullptr;
  }
  // Runs the field requirements and the class's own checks on one component.
  void validate(const Component& c, SelfCheck& out) const;
  // Gives each requirement that hangs on a flag the flag's declared name (once the class is described).
  void nameConditions();
};
// Runs the checks of every component in a built tree: each problem becomes one error line naming the file,
// the object, the class and the field.
void validateTree(const GameObject& root, const std::string& file, std::vector<std::string>& errors);
// A class description that cannot work (a requirement on a field that is never empty, a flag that is not a
// declared field): stops the program at start-up, so the mistake never reaches a player.
[[noreturn]] void registrationFault(const std::string& className, const std::string& what);

// Every declared component class, filled by NOGGLE_COMPONENT before main runs.
struct ClassRegistry {
  static ClassRegistry& get();
  ClassInfo& add(const std::string& name, std::type_index type);     // a class's entry, made on first use
  const ClassInfo* byName(const std::string& name) const;            // nullptr for an unknown name
  const ClassInfo* byType(std::type_index type) const;               // nullptr for an undeclared class
  std::unique_ptr<Component> create(const std::string& name) const;  // nullptr for an unknown name
  std::vector<std::string> names() const;                            // sorted

 private:
  std::map<std::string, std::unique_ptr<ClassInfo>> byName_;
  std::map<std::type_index, ClassInfo*> byType_;
};

// How a bound call's argument reaches a method parameter of type A (a missing one reads as 0, "" or null).
template <class A>
struct ArgOf;
template <>
struct ArgOf<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static int get(const Arg& a) { return std::holds_alternative<int>(a) ? std::get<int>(a) : 0; }
};
template <>
struct ArgOf<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float get(const Arg& a) {
    if (std::holds_alternative<int>(a)) return static_cast<float>(std::get<int>(a));
    return std::holds_alternative<float>(a) ? std::get<float>(a) : 0.0f;
  }
};
template <>
struct ArgOf<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool get(const Arg& a) { return std::holds_alternative<bool>(a) && std::get<bool>(a); }
};
template <>
struct ArgOf<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
  static std::string get(const Arg& a) { return std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : ""; }
};
template <>
struct ArgOf<GameObject*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static GameObject* get(const Arg& a) {
    return std::holds_alternative<Ref<GameObject>>(a) ? std::get<Ref<GameObject>>(a).get() : nullptr;
  }
};

template <class T>
// What a class's describe() is handed: each call declares one field, requirement, check or method.
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A field templates may set by that name; its kind decides how its JSON value is read and copied.
  template <class F, class C>
  ClassBuilder& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo& f = info_.fields[name];
    f = FieldInfo{};
    f.name = name;
    f.read = [member](Component& c, const Json& j, LoadContext& ctx, const std::string& where) {
      return FieldCodec<F>::read(j, static_cast<C&>(static_cast<T&>(c)).*member, ctx, where);
    };
    f.copy = [member](Component& to, const Component& from, const CopyMap& map) {
      FieldCopy<F>::copy(static_cast<C&>(static_cast<T&>(to)).*member,
                         static_cast<const C&>(static_cast<const T&>(from)).*member, map);
    };
    f.kind = [] { return FieldText<F>::kind(); };
    f.show = [member](const Component& c) {
      return FieldText<F>::value(static_cast<const C&>(static_cast<const T&>(c)).*member);
    };
    if constexpr (FieldPresence<F>::known)
      f.missing = [member](const Component& c) {
        return FieldPresence<F>::missing(static_cast<const C&>(static_cast<const T&>(c)).*member);
      };
    f.member = MemberIdentity::of(member);
    last_ = &f;
    return *this;
  }
  // The field declared just before must be set by every template that uses the class.
  ClassBuilder& required() {
    need("");
    return *this;
  }
  // The field declared just before must be set whenever the declared flag is on (a mode such as isLv81).
  template <class C>
  ClassBuilder& requiredWhen(bool C::*flag) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo& f = need("?");  // the flag's declared name is looked up once the whole class is described
    f.conditionFlag = MemberIdentity::of(flag);
    f.neededNow = [flag](const Component& c) { return static_cast<const C&>(static_cast<const T&>(c)).*flag; };
    return *this;
  }
  // A check of its own, for what field requirements cannot say: fn(const T&, SelfCheck&) reports each problem.
  template <class Fn>
  ClassBuilder& check(Fn fn) {
    info_.checks.push_back([fn](const Component& c, SelfCheck& out) { fn(static_cast<const T&>(c), out); });
    return *this;
  }
  // A method buttons, triggers and delayed calls may call by that name, with no argument or with one.
  template <class C>
  ClassBuilder& method(const char* name, void (C::*m)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.methods[name] = MethodInfo{name, ArgKind::None,
                                     [m](Component& c, const Arg&) { (static_cast<C&>(static_cast<T&>(c)).*m)(); },
                                     MemberIdentity::of(m)};
    return *this;
  }
  template <class C, class A>
  ClassBuilder& method(const char* name, void (C::*m)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Plain = std::remove_cv_t<std::remove_reference_t<A>>;
    info_.methods[name] = MethodInfo{name, ArgOf<Plain>::kind,
                                     [m](Component& c, const Arg& a) {
                                       (static_cast<C&>(static_cast<T&>(c)).*m)(ArgOf<Plain>::get(a));
                                     },
                                     MemberIdentity::of(m)};
    return *this;
  }

 private:
  FieldInfo& need(const std::string& condition) {
    if (!last_) registrationFault(info_.name, "a requirement comes before any field");
    if (!last_->missing)
      registrationFault(info_.name, last_->name + ": only references, sprites, texts and lists can be required");
    last_->required = true;
    last_->condition = condition;
    return *last_;
  }
  ClassInfo& info_;
  FieldInfo* last_ = nullptr;
};

// Registers T under a name and runs its describe(); NOGGLE_COMPONENT calls it before main.
template <class T>
bool registerComponentClass(const char* name) {
  ClassInfo& info = ClassRegistry::get().add(name, typeid(T));
  info.create = [] { return std::unique_ptr<Component>(new T()); };
  ClassBuilder<T> builder(info);
  T::describe(builder);
  info.nameConditions();
  return true;
}

// Makes a component class known to templates by its C++ name; write it once, after the class's describe().
#define NOGGLE_COMPONENT(Type) \
  [[maybe_unused]] static const bool noggleRegistered_##Type = ::engine::registerComponentClass<Type>(#Type);

// A bound call: a button's click or a trigger's event, resolved from a template.
// A target path starting with "/" names an object of the running scenes ("/Canvas"): views kept as
// templates of their own reach the scene's controllers that way, found when the call first fires.
// A call that cannot fire (its object gone, its scene object missing or without the class) is reported
// once, with the template and the call, and then skipped.
struct Binding {
  mutable Ref<Component> target;
  const MethodInfo* method = nullptr;
  Arg arg;
  std::string sceneTarget, targetClass;
  std::string origin;  // "file: object 'path': Button.onClick[0]", for reports
  void fire() const;
};
// Reads [{"target": path, "call": "Class.Method", "arg": value}, ...]; resolution is deferred.
void readBindings(const Json& j, std::vector<Binding>& out, LoadContext& ctx, const std::string& where);

// A call into the running scenes as a template declares it: --check looks each one up in the scene files.
struct SceneCall {
  std::string origin, path, className, method;
};
// While set, every scene call read from a template is appended to the list (nullptr stops it).
void recordSceneCalls(std::vector<SceneCall>* into);

template <>
struct FieldPresence<Binding> {
  static constexpr bool known = true;
  static std::string missing(const Binding& b) { return b.method ? "" : "not set"; }
};

template <>
struct FieldText<Binding> {
  static std::string kind() { return "call"; }
  static std::string value(const Binding& b) { return b.method ? b.targetClass + "." + b.method->name : "none"; }
};

template <>
struct FieldCopy<Binding> {
  static void copy(Binding& to, const Binding& from, const CopyMap& map) {
    to = from;
    to.target = map.component(from.target.get());
  }
};

template <>
struct FieldCodec<std::vector<Binding>> {
  static bool read(const Json& j, std::vector<Binding>& out, LoadContext& ctx, const std::string& where) {
    readBindings(j, out, ctx, where);
    return true;
  }
};

}  // namespace engine
