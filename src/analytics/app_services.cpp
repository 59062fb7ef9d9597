/*
 * Tests on a worker thread whether the events file can be written, and hands the result to the
 * main thread through two atomic flags. The worker fills app_ or status_ first and sets the
 * matching flag last, so a reader that sees the flag also sees the data.
 */
#include "analytics/app_services.h"

#include "analytics/event_services.h"
#include "engine/media/file_access.h"

namespace analytics {

namespace {
// What the platform needs: somewhere to keep its events. Empty when available, else why not.
std::string dependencyStatus(const std::string& eventsFile) {
  std::string why;
  // Appending an empty text tries the file without adding an event to it.
  return engine::appendToFile(eventsFile, "", why) ? "" : "cannot write " + eventsFile + " (it " + why + ")";
}
}  // namespace

AppServices& AppServices::get() {
  static AppServices services;
  return services;
}

AppServices::~AppServices() { waitForCheck(); }

void AppServices::checkDependencies(const std::string& dataDir) {
  shutdown();
  std::string eventsFile = dataDir + "/" + kAppServicesFile;
  worker_.start([this, eventsFile] {
    std::string status = dependencyStatus(eventsFile);
    if (status.empty()) {
      app_.eventsFile = eventsFile;
      copyOn_.store(true, std::memory_order_release);
    } else {
      status_ = status;
      failed_.store(true, std::memory_order_release);
    }
  });
}

const AppServicesApp* AppServices::app() const { return copyOn_.load(std::memory_order_acquire) ? &app_ : nullptr; }

std::optional<std::string> AppServices::takeFailure() {
  if (!failed_.exchange(false, std::memory_order_acq_rel)) return std::nullopt;
  return status_;
}

void AppServices::waitForCheck() {
  worker_.wait();
}

void AppServices::shutdown() {
  // The wait must come first: a running check could otherwise set its flag after the reset below.
  waitForCheck();
  copyOn_.store(false, std::memory_order_release);
  failed_.store(false, std::memory_order_release);
  app_ = {};
  status_.clear();
}

}  // namespace analytics
