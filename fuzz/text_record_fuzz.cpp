// Fuzzes the level text records: each input is a record, split as the game splits it, every field drawn
// by the text renderer as a question line is (wrapped, bold and not). Any crash or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_sence_ctr.h"
#include "engine/log.h"
#include "engine/media/text_rasterizer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string record(reinterpret_cast<const char*>(data), size);
  bool bold = false;
  for (const std::string& field : core::textRecordFields(record)) {
    engine::TextRequest request;
    request.utf8 = field;
    request.pixelSize = 40;
    request.wrapWidthPx = bold ? 0 : 900;
    request.bold = bold;
    engine::TextRasterizer::instance().render(request);
    bold = !bold;
  }
  return 0;
}
