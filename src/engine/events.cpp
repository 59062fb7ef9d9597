/*
 * Stamps each event with unscaled time, rounded to milliseconds (1.23456 becomes 1.235), and
 * passes it to one replaceable sink.
 */
#include "engine/events.h"

#include <cmath>

#include "engine/world.h"

namespace engine::events {

namespace {
Sink& sink() {
  static Sink s;
  return s;
}
}  // namespace

void setSink(Sink s) { sink() = std::move(s); }

void emit(nlohmann::json event) {
  if (!sink()) return;
  double t = World::get().unscaledTime();
  event["t"] = std::round(t * 1000.0) / 1000.0;
  sink()(event);
}

}  // namespace engine::events
