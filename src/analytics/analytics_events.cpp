#include "analytics/analytics_events.h"

#include "engine/events.h"

namespace analytics {

void logEvent(const std::string& name, const Params& params) {
  nlohmann::json p = nlohmann::json::object();
  for (auto& [k, v] : params) p[k] = v;
  engine::events::emit({{"event", "analytics"}, {"name", name}, {"params", p}});
}

Params levelGroupParam(int level) { return {{"group" + std::to_string(level / 95), std::to_string(level)}}; }

}  // namespace analytics
