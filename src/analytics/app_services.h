#pragma once
// The app-services platform: once its dependency check has confirmed that everything it needs is there, its
// default app receives a copy of every analytics event. The check completes on a worker thread; that completion
// only keeps the default app and sets the switch that the main thread reads when it logs an event.
#include <atomic>
#include <optional>
#include <string>

#include "engine/worker.h"

namespace analytics {

// The platform's default app: where its analytics writes.
struct AppServicesApp {
  std::string eventsFile;
};

class AppServices {
 public:
  static AppServices& get();
  ~AppServices();

  // Starts the dependency check for the app-services file of this data folder.
  void checkDependencies(const std::string& dataDir);
  // The default app once the copy is switched on; null before (and when the check failed).
  const AppServicesApp* app() const;
  // The status the check reported when it left the copy off: given once, then empty.
  std::optional<std::string> takeFailure();
  // Waits for a running check to complete.
  void waitForCheck();
  // Waits for the check and switches the copy off (shutdown and restart).
  void shutdown();

 private:
  AppServices() = default;
  engine::Worker worker_;
  std::atomic<bool> copyOn_{false};
  std::atomic<bool> failed_{false};
  // Written by the worker before it sets copyOn_ or failed_; read by the main thread only after seeing them set.
  AppServicesApp app_;
  std::string status_;
};

}  // namespace analytics
