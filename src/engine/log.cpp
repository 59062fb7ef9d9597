/*
 * Prints each message to stderr with its level and hands the bare line to an optional sink. The
 * state sits in function-local statics, built on first use, so logging works even during static
 * initialisation. Lines held back before a sink exists are replayed in order once one is set.
 */
#include "engine/log.h"

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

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
bool& holding() {
  static bool hold = false;
  return hold;
}
std::vector<std::string>& heldLines() {
  static std::vector<std::string> lines;
  return lines;
}
void emit(const char* level, const std::string& line) {
  if (!quietFlag()) std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
  if (extraSink()) extraSink()(line);
  else if (holding()) heldLines().push_back(line);
}
}  // namespace

void setSink(Sink sink) {
  extraSink() = std::move(sink);
  if (!extraSink()) return;
  holding() = false;
  // The exchange empties the store before the first call, so a sink that logs cannot disturb this
  // loop.
  for (const std::string& line : std::exchange(heldLines(), {})) extraSink()(line);
}
void setQuiet(bool quiet) { quietFlag() = quiet; }
void holdForSink() { holding() = true; }
void info(const std::string& line) { emit("info", line); }
void error(const std::string& line) { emit("error", line); }

void errorOnce(const std::string& line) {
  static std::set<std::string> seen;
  if (seen.insert(line).second) error(line);
}

}  // namespace engine::log
