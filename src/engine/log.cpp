#include "engine/log.h"

#include <cstdio>
#include <set>

namespace engine::log {
namespace {
Sink& extraSink() {
  static Sink sink;
  return sink;
}
bool& quietFlag() {
  static bool quiet = false;
  return quiet;
}
void emit(const char* level, const std::string& line) {
  if (!quietFlag()) std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
  if (extraSink()) extraSink()(line);
}
}  // namespace

void setSink(Sink sink) { extraSink() = std::move(sink); }
void setQuiet(bool quiet) { quietFlag() = quiet; }
void info(const std::string& line) { emit("info", line); }
void error(const std::string& line) { emit("error", line); }

void errorOnce(const std::string& line) {
  static std::set<std::string> seen;
  if (seen.insert(line).second) error(line);
}

}  // namespace engine::log
