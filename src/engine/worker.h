#pragma once
// Work the game hands off the main thread. Where the platform has no threads (the browser page),
// the work runs at once on the caller's thread, which is just as correct, only not in parallel.
#include <functional>
#include <thread>

namespace engine {

class Worker {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() { wait(); }

  void start(std::function<void()> work) {
    wait();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    work();
#else
    thread_ = std::thread(std::move(work));
#endif
  }
  // Returns once the work has completed.
  void wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace engine
