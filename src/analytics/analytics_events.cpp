#include "analytics/analytics_events.h"

#include "analytics/app_services.h"
#include "analytics/event_services.h"

namespace analytics {

void logEvent(const std::string& name, const Params& params) {
  // The app-services analytics takes one parameter an event: it gets one copy per parameter.
  if (const AppServicesApp* app = AppServices::get().app())
    for (auto& param : params) appServicesAnalytics::logEvent(app->eventsFile, name, {param});
  eventAnalytics::logEvent(name, params);
}

Params levelGroupParam(int level) { return {{"group" + std::to_string(level / 95), std::to_string(level)}}; }

void sendAttribution(const std::string& token) { attribution::trackEvent(token); }

}  // namespace analytics
