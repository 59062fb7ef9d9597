#include "engine/media/json_text.h"

namespace engine {

std::string describeJsonError(const nlohmann::json::parse_error& e) {
  // The parser says "[json.exception.parse_error.101] parse error at line 3, column 14: ...".
  std::string what = e.what();
  size_t at = what.find("at line ");
  return at == std::string::npos ? what : what.substr(at + 3);
}

std::optional<nlohmann::json> parseContentJson(const std::string& text, const std::string& file,
                                               std::vector<std::string>& errors) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    errors.push_back(file + ": " + describeJsonError(e));
  }
  return std::nullopt;
}

}  // namespace engine
