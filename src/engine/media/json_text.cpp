#include "engine/media/json_text.h"

namespace engine {

std::string describeJsonError(const nlohmann::json::exception& e) {
  // The parser says "[json.exception.parse_error.101] parse error at line 3, column 14: ...".
  std::string what = e.what();
  size_t at = what.find("at line ");
  if (at != std::string::npos) return what.substr(at + 3);
  size_t prefix = what.find("] ");
  return prefix == std::string::npos ? what : what.substr(prefix + 2);
}

std::optional<nlohmann::json> parseContentJson(const std::string& text, const std::string& file,
                                               std::vector<std::string>& errors) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past any double (1e999)
    errors.push_back(file + ": " + describeJsonError(e));
  }
  return std::nullopt;
}

}  // namespace engine
