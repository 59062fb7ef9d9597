#pragma once
// Step sequences: a component's coroutine that waits in game seconds or for the next frame.
//   engine::Task Countdown() { for (int i = 3; i > 0; --i) { show(i); co_await engine::wait(1.0f); } }
#include <exception>

#include "engine/coroutine.h"

namespace engine {

struct WaitRequest {
  float seconds = 0;     // game seconds; 0 means "next frame"
  bool unscaled = false; // real seconds, for views that run while game time stands still
};

class Task {
 public:
  struct promise_type {
    WaitRequest pending;
    Task get_return_object() { return Task(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    auto await_transform(WaitRequest w) {
      pending = w;
      return co::suspend_always{};
    }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() { reset(); }

  bool done() const { return !h_ || h_.done(); }
  // Runs to the next wait; returns what it waits for.
  WaitRequest resume() {
    h_.resume();
    return h_.promise().pending;
  }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = nullptr;
  }
  Handle h_;
};

inline WaitRequest wait(float seconds) { return {seconds, false}; }
inline WaitRequest waitUnscaled(float seconds) { return {seconds, true}; }
inline WaitRequest nextFrame() { return {0, false}; }

}  // namespace engine
