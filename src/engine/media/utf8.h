#pragma once
// UTF-8 for text that comes from content files: never trusted to be well formed.
#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Every byte that does not start a well-formed sequence (overlong, surrogate, truncated, > U+10FFFF)
// becomes one U+FFFD, and decoding resumes at the next byte.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

}  // namespace engine::utf8
