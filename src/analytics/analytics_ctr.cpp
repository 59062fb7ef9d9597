/*
 * Ties the analytics to the life of a component. Awake opens the event-analytics session at once
 * and schedules the dependency check a moment later; that check ends on a worker thread, and
 * Update collects a failure from it on the main thread. OnDestroy waits for a check still running,
 * then switches the copy off.
 */
#include "analytics/analytics_ctr.h"

#include "analytics/analytics_settings.h"
#include "core/stores.h"
#include "engine/log.h"

namespace analytics {

namespace {
constexpr float kDependencyCheckDelay = 0.1f;
}

void AnalyticsCtr::Awake() {
  if (_androidApiKey.empty()) _androidApiKey = analyticsSettings().analyticsKey;
  eventAnalytics::initialise({_androidApiKey, CrashReporting, LogEnabled, LogLevel, Messaging});
  Invoke(&AnalyticsCtr::CheckDependencies, kDependencyCheckDelay);
}

void AnalyticsCtr::CheckDependencies() { AppServices::get().checkDependencies(core::dataDir()); }

void AnalyticsCtr::Update(float) {
  // takeFailure gives a status out once, so polling on each update logs one failed check one time.
  if (auto status = AppServices::get().takeFailure())
    engine::log::error("analytics: app services not available (" + *status + "); events go to the event analytics only");
}

void AnalyticsCtr::OnDestroy() { AppServices::get().shutdown(); }

void AnalyticsCtr::describe(engine::ClassBuilder<AnalyticsCtr>& c) {
  c.field("_androidApiKey", &AnalyticsCtr::_androidApiKey)
      .field("CrashReporting", &AnalyticsCtr::CrashReporting)
      .field("LogEnabled", &AnalyticsCtr::LogEnabled)
      .field("LogLevel", &AnalyticsCtr::LogLevel)
      .field("Messaging", &AnalyticsCtr::Messaging)
      .method("CheckDependencies", &AnalyticsCtr::CheckDependencies);
}
NOGGLE_COMPONENT(AnalyticsCtr)

}  // namespace analytics
