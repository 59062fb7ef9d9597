#pragma once
// The headless event stream: one JSON object a line, each stamped with the game time.
#include <functional>
#include <nlohmann/json.hpp>

namespace engine::events {

using Sink = std::function<void(const nlohmann::json&)>;
void setSink(Sink sink);  // none: events go nowhere
void emit(nlohmann::json event);

}  // namespace engine::events
