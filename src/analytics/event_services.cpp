/*
 * Writes analytics events, session records and attribution tokens as JSON lines, one file for each
 * service. All of them pass through appendLine, which adds the time and reports a failed write
 * without stopping the caller. Event analytics and attribution also emit their events to the
 * engine's event stream, whether or not the file write worked; the app-services copy does not.
 */
#include "analytics/event_services.h"

#include <nlohmann/json.hpp>

#include "core/stores.h"
#include "engine/events.h"
#include "engine/log.h"
#include "engine/media/file_access.h"
#include "engine/platform.h"

namespace analytics {

namespace {

using Json = nlohmann::json;

Json paramsJson(const Params& params) {
  Json p = Json::object();
  for (auto& [k, v] : params) p[k] = v;
  return p;
}

// Takes the line by value, so the time stamp goes into its own copy. The line break is added after
// dump(), which without an indent keeps the object on one line.
void appendLine(const std::string& path, Json line) {
  line["t"] = engine::platform::localEpochSeconds();
  std::string why;
  if (!engine::appendToFile(path, line.dump() + '\n', why)) engine::log::errorOnce("analytics: cannot write " + path + " (it " + why + ")");
}

const char* levelName(ServiceLogLevel level) {
  return (*engine::EnumNames<ServiceLogLevel>::names())[static_cast<size_t>(level)].c_str();
}

}  // namespace

std::string dataFile(const char* name) { return core::dataDir() + "/" + name; }

namespace eventAnalytics {

void initialise(const EventAnalyticsConfig& config) {
  appendLine(dataFile(kEventAnalyticsFile), {{"session",
                                              {{"apiKey", config.apiKey},
                                               {"crashReporting", config.crashReporting},
                                               {"logEnabled", config.logEnabled},
                                               {"logLevel", levelName(config.logLevel)},
                                               {"messaging", config.messaging}}}});
  // Lower values are more talkative: Verbose, Debug and Info print this message, Warning and above
  // keep it quiet. The level does not filter the events themselves.
  if (config.logEnabled && config.logLevel <= ServiceLogLevel::Info)
    engine::log::info(std::string("analytics: events go to ") + dataFile(kEventAnalyticsFile));
}

void logEvent(const std::string& name, const Params& params) {
  Json p = paramsJson(params);
  appendLine(dataFile(kEventAnalyticsFile), {{"name", name}, {"params", p}});
  engine::events::emit({{"event", "analytics"}, {"name", name}, {"params", p}});
}

}  // namespace eventAnalytics

namespace appServicesAnalytics {

void logEvent(const std::string& eventsFile, const std::string& name, const Params& params) {
  appendLine(eventsFile, {{"name", name}, {"params", paramsJson(params)}});
}

}  // namespace appServicesAnalytics

namespace attribution {

void trackEvent(const std::string& token) {
  appendLine(dataFile(kAttributionFile), {{"token", token}});
  engine::events::emit({{"event", "attribution"}, {"token", token}});
}

}  // namespace attribution

}  // namespace analytics

const std::vector<std::string>* engine::EnumNames<analytics::ServiceLogLevel>::names() {
  // The order must follow the enum, because levelName uses the value as an index: Warning is 3 and
  // gives "warning".
  static const std::vector<std::string> names{"verbose", "debug", "info", "warning", "error", "assert"};
  return &names;
}
