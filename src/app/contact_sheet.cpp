#include "app/contact_sheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/game_setup.h"
#include "core/stores.h"
#include "engine/app.h"
#include "engine/media/surface.h"
#include "engine/media/text_rasterizer.h"

namespace app {

namespace {
constexpr int kColumns = 6;
constexpr int kThumbW = 270, kThumbH = 480, kLabelH = 56, kGap = 12;

void drawLabel(SDL_Surface* sheet, int level, int x, int y) {
  engine::TextRequest label;
  label.utf8 = std::to_string(level);
  label.pixelSize = 40;
  label.bold = true;
  label.color = engine::Color::fromHex(0x2E3440);
  if (auto text = engine::TextRasterizer::instance().render(label))
    engine::blendOver(sheet, text.get(), x + (kThumbW - text->w) / 2, y + (kLabelH - text->h) / 2);
}
}  // namespace

int drawContactSheet(engine::App& app, int first, int last, const std::string& out) {
  if (first < 1 || last < first) {
    std::fprintf(stderr, "--sheet takes FIRST LAST with 1 <= FIRST <= LAST\n");
    return 2;
  }
  int count = last - first + 1;
  int rows = (count + kColumns - 1) / kColumns;
  int cellH = kThumbH + kLabelH;
  auto sheet = engine::makeSurface(kColumns * (kThumbW + kGap) + kGap, rows * (cellH + kGap) + kGap);
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0xE6, 0xE9, 0xEF));
  // The sheet plays on a scratch data folder: switching the rating offer off keeps every level in view.
  core::encryptedStore().setBool("rate", true);
  startGame();
  app.step(engine::App::kFixedStep);
  for (int level = first; level <= last; ++level) {
    openLevel(level);
    for (int i = 0; i < 60; ++i) app.step(engine::App::kFixedStep);
    app.render();
    auto shot = app.grabFrame();
    if (!shot) continue;
    auto thumb = engine::scaleSmooth(shot.get(), kThumbW, kThumbH);
    int index = level - first;
    int x = kGap + (index % kColumns) * (kThumbW + kGap), y = kGap + (index / kColumns) * (cellH + kGap);
    drawLabel(sheet.get(), level, x, y);
    engine::blendOver(sheet.get(), thumb.get(), x, y + kLabelH);
  }
  if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
