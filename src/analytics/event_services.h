#pragma once
// The three outside services the game reports to, as this build embeds them: each writes one JSON object a
// line to its own file in the data folder (the folder of the stores); the event analytics and the attribution
// also write to the headless event stream.
#include <string>
#include <vector>

#include "analytics/analytics_events.h"
#include "engine/reflect.h"

namespace analytics {

inline constexpr const char* kEventAnalyticsFile = "analytics_events.jsonl";
inline constexpr const char* kAppServicesFile = "app_services_events.jsonl";
inline constexpr const char* kAttributionFile = "attribution_events.jsonl";
// A file of the data folder.
std::string dataFile(const char* name);

enum class ServiceLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

struct EventAnalyticsConfig {
  std::string apiKey;
  bool crashReporting = true;
  bool logEnabled = true;
  ServiceLogLevel logLevel = ServiceLogLevel::Verbose;
  bool messaging = true;
};

namespace eventAnalytics {
// Opens a session: its first line records the configuration.
void initialise(const EventAnalyticsConfig& config);
void logEvent(const std::string& name, const Params& params);
}  // namespace eventAnalytics

namespace appServicesAnalytics {
void logEvent(const std::string& eventsFile, const std::string& name, const Params& params);
}  // namespace appServicesAnalytics

namespace attribution {
void trackEvent(const std::string& token);
}  // namespace attribution

}  // namespace analytics

template <>
struct engine::EnumNames<analytics::ServiceLogLevel> {
  static const std::vector<std::string>* names();
};
