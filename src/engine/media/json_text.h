#pragma once
// Reading content JSON: a syntax error names the line and column where the parser stopped, so an author
// finds a missing comma without bisecting the file.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// "line 3, column 14: syntax error while parsing object - unexpected '}'; expected string literal", or for
// the parser's other complaints (a number past any double) its words without the library's prefix.
std::string describeJsonError(const nlohmann::json::exception& e);

// Parses the text of a content file; on a syntax error appends "<file>: line L, column C: <what>" to errors
// and returns nothing.
std::optional<nlohmann::json> parseContentJson(const std::string& text, const std::string& file,
                                               std::vector<std::string>& errors);

}  // namespace engine
