/*
 * Renders levels through the running game and collects the frames as a labelled grid in one PNG.
 * ThumbnailSheet works out the cells and does the drawing; drawContactSheet starts the game once,
 * then opens, plays and captures each level in turn. If the sheet surface could not be made, place
 * does nothing and save reports the failure.
 */
#include "app/contact_sheet.h"

#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "app/game_setup.h"
#include "core/stores.h"
#include "engine/app.h"
#include "engine/media/text_rasterizer.h"

namespace app {

namespace {
constexpr int kLabelH = 56, kGap = 12;
}  // namespace

ThumbnailSheet::ThumbnailSheet(int count, int columns, int thumbW, int thumbH)
    : columns_(columns), thumbW_(thumbW), thumbH_(thumbH) {
  // Rounds up so a part-filled last row gets its space: 13 pictures in 6 columns need 3 rows.
  int rows = (count + columns - 1) / columns;
  sheet_ = engine::makeSurface(columns * (thumbW + kGap) + kGap, rows * (thumbH + kLabelH + kGap) + kGap);
  if (sheet_) SDL_FillRect(sheet_.get(), nullptr, SDL_MapRGB(sheet_->format, 0xE6, 0xE9, 0xEF));
}

void ThumbnailSheet::place(int index, const SDL_Surface* frame, const std::string& label) {
  if (!sheet_ || !frame) return;
  // With 270 by 480 thumbnails in 6 columns, index 7 is column 1, row 1: x = 12 + 282 = 294 and y
  // = 12 + 548 = 560.
  int x = kGap + (index % columns_) * (thumbW_ + kGap);
  int y = kGap + (index / columns_) * (thumbH_ + kLabelH + kGap);
  auto thumb = engine::scaleSmooth(frame, thumbW_, thumbH_);
  engine::blendOver(sheet_.get(), thumb.get(), x, y);
  engine::TextRequest text;
  text.utf8 = label;
  text.pixelSize = 40;
  text.bold = true;
  text.color = engine::Color::fromHex(0x2E3440);
  if (auto picture = engine::TextRasterizer::instance().render(text))
    engine::blendOver(sheet_.get(), picture.get(), x + (thumbW_ - picture->w) / 2, y + thumbH_ + (kLabelH - picture->h) / 2);
}

bool ThumbnailSheet::save(const std::string& path) const {
  if (sheet_ && IMG_SavePNG(sheet_.get(), path.c_str()) == 0) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

void startForPictures(engine::App& app) {
  // Must be set before startGame, so the game already finds it when it starts.
  core::encryptedStore().setBool("rate", true);
  startGame();
  app.step(engine::App::kFixedStep);
}

int drawContactSheet(engine::App& app, int first, int last, const std::string& out) {
  if (first < 1 || last < first) {
    // Bad arguments return 2, a sheet that cannot be saved returns 1.
    std::fprintf(stderr, "--sheet takes FIRST LAST with 1 <= FIRST <= LAST\n");
    return 2;
  }
  ThumbnailSheet sheet(last - first + 1, 6, 270, 480);
  startForPictures(app);
  for (int level = first; level <= last; ++level) {
    openLevel(level);
    for (int i = 0; i < 60; ++i) app.step(engine::App::kFixedStep);
    app.render();
    // The grabbed frame is a temporary that lives until this statement ends, long enough for place
    // to copy from it.
    sheet.place(level - first, app.grabFrame().get(), std::to_string(level));
  }
  return sheet.save(out) ? 0 : 1;
}

}  // namespace app
