#pragma once
// Diagnostic log: every engine and game message that a maintainer may need goes through here.
// The sink is replaceable so the headless runner can mirror lines into its event stream.
#include <functional>
#include <string>

namespace engine::log {

using Sink = std::function<void(const std::string&)>;

// Replaces the extra sink that receives every line (stderr always gets it too).
void setSink(Sink sink);
// Silences stderr (tests and headless runs that only want the sink).
void setQuiet(bool quiet);
// Keeps every line from now until a sink is set and then hands them to it first, so what happens
// before the sink exists (a store recovered at start) still reaches it.
void holdForSink();

void info(const std::string& line);
void error(const std::string& line);

// Reports a content error only the first time that exact line is seen in this process.
void errorOnce(const std::string& line);

}  // namespace engine::log
