#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Recognises one member pointer among those a class declared, so a flag or method named by pointer in C++
// finds its declared name.
struct MemberIdentity {
  std::type_index type = typeid(void);
  std::shared_ptr<const void> value;
  std::function<bool(const void*)> same;
  template <class P>
  static MemberIdentity of(P p) {
    return {typeid(P), std::make_shared<const P>(p), [p](const void* other) { return *static_cast<const P*>(other) == p; }};
  }
  template <class P>
  bool is(const P& p) const {
    return type == typeid(P) && same && same(&p);
  }
  bool is(const MemberIdentity& o) const { return type == o.type && same && o.value && same(o.value.get()); }
  explicit operator bool() const { return static_cast<bool>(same); }
};

}  // namespace engine
