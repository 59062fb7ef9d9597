#pragma once
// A reference to an engine object that reads as null once the object is destroyed,
// so a component holding a destroyed object's reference sees "nothing there" instead of freed memory.
#include <memory>

namespace engine {

// Shared by an object and every reference to it; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

class Trackable {
 public:
  Trackable() : token_(std::make_shared<LifeToken>()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { token_->alive = false; }
  bool isAlive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 protected:
  void markDead() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? p->lifeToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
