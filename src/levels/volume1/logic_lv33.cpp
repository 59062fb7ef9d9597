/*
 * Builds the answer one key press at a time: each press reads the field's text and writes back a
 * new one, so the field itself holds the only state between presses. Digits pass a leading-zero
 * check and a length check first, while letters skip both and may be capitalised on the way.
 */
#include "levels/volume1/logic_lv33.h"

#include <utf8proc.h>

namespace levels {

namespace {

// Counts characters rather than bytes, so the limit in NumBtn stays fair to accented text: "é" is
// two bytes, 0xC3 0xA9, and counts as one.
int characterCount(const std::string& text) {
  int n = 0;
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++n;  // every byte but a continuation byte starts a character
  return n;
}

// Letters typed in capitals; bytes that are not valid UTF-8 are kept as they are.
std::string upperCase(const std::string& text) {
  std::string out;
  auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &cp);
    // Stepping one byte past an invalid sequence keeps the loop moving; without it, left would
    // never reach zero.
    if (used <= 0) {
      out += static_cast<char>(*bytes);
      used = 1;
    } else {
      // Four bytes hold the longest UTF-8 encoding of one character.
      utf8proc_uint8_t encoded[4];
      utf8proc_ssize_t n = utf8proc_encode_char(utf8proc_toupper(cp), encoded);
      out.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(n));
    }
    bytes += used;
    left -= used;
  }
  return out;
}

}  // namespace

void LogicLv33::NumBtn(int a) {
  if (!i) return;
  const std::string& text = i->text();
  // With is0canFirst set, a leading 0 is accepted, and a following 5 turns it into "5", not "05".
  if (a == 0 && text.empty() && !is0canFirst) return;
  if (characterCount(text) >= maxLength) return;
  std::string digit = std::to_string(a);
  i->setText(text == "0" ? digit : text + digit);
}

void LogicLv33::StrBtn(std::string a) {
  if (!i) return;
  i->setText(i->text() + (isNeedChangeToBig ? upperCase(a) : a));
}

void LogicLv33::Clear() {
  if (i) i->setText("");
}

void LogicLv33::describe(engine::ClassBuilder<LogicLv33>& c) {
  c.field("i", &LogicLv33::i).required()
      .field("maxLength", &LogicLv33::maxLength)
      .field("is0canFirst", &LogicLv33::is0canFirst)
      .field("isNeedChangeToBig", &LogicLv33::isNeedChangeToBig)
      .method("NumBtn", &LogicLv33::NumBtn)
      .method("StrBtn", &LogicLv33::StrBtn)
      .method("Clear", &LogicLv33::Clear)
      .check([](const LogicLv33& k, engine::SelfCheck& out) {
        if (k.maxLength <= 0) out.report("maxLength", "must be more than 0");
      });
}
NOGGLE_COMPONENT(LogicLv33)

}  // namespace levels
