#pragma once
// The analytics events the game reports. The headless event stream always receives them.
#include <map>
#include <string>

namespace analytics {

using Params = std::map<std::string, std::string>;
void logEvent(const std::string& name, const Params& params = {});
// "group" followed by the level divided by 95, valued the level: the parameter of pass and skip events.
Params levelGroupParam(int level);

}  // namespace analytics
