#pragma once
// Handlers that components join while they are active and leave when they become inactive, by the id
// that joining gave them (ids start at 1, so 0 can mean "not joined"). Calling the list is safe while
// handlers come and go: one that left is not called, one that joined waits for the next call.
#include <functional>
#include <map>
#include <vector>

namespace engine {

class CallbackList {
 public:
  int add(std::function<void()> handler) {
    handlers_[++lastId_] = std::move(handler);
    return lastId_;
  }
  void remove(int id) { handlers_.erase(id); }
  void call() const {
    std::vector<int> ids;
    for (auto& entry : handlers_) ids.push_back(entry.first);
    for (int id : ids) {
      auto it = handlers_.find(id);
      if (it == handlers_.end()) continue;
      auto handler = it->second;  // a handler may remove itself while it runs
      handler();
    }
  }
  void operator()() const { call(); }
  size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

 private:
  std::map<int, std::function<void()>> handlers_;
  int lastId_ = 0;
};

}  // namespace engine
