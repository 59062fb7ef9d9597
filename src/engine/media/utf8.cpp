/*
 * Converts between UTF-8 bytes and code points without ever failing: bad input turns into
 * kReplacement. decode() sizes a sequence by its lead byte, gathers the payload bits, then checks
 * the result. encode() picks the byte count by the code point's range.
 */
#include "engine/media/utf8.h"

namespace engine::utf8 {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the sequence that starts with lead, or 0 when lead cannot start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could begin only overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t minimumFor(int length) { return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000; }

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = sequenceLength(lead);
    if (length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    bool complete = length > 0 && i + length <= text.size();
    // The mask strips the length marker from the lead. For E2 82 AC it leaves 2, and the loop
    // makes that 0x82, then 0x20AC.
    char32_t cp = complete ? char32_t(lead & (0x7F >> length)) : 0;
    for (int k = 1; complete && k < length; ++k) {
      unsigned char c = static_cast<unsigned char>(text[i + k]);
      complete = isContinuation(c);
      cp = (cp << 6) | (c & 0x3F);
    }
    // minimumFor() refuses overlong forms: E0 80 80 gives 0, below 0x800, so it yields three
    // replacements, one per byte.
    bool valid = complete && cp >= minimumFor(length) && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(valid ? cp : kReplacement);
    i += valid ? length : 1;
  }
  return out;
}

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(char(cp));
    } else if (cp < 0x800) {
      out.push_back(char(0xC0 | (cp >> 6)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(char(0xE0 | (cp >> 12)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (cp >> 18)));
      out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine::utf8
