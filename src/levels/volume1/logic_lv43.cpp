#include "levels/volume1/logic_lv43.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/media/text_rasterizer.h"
#include "engine/ui.h"
#include "framework/outcome.h"

namespace levels {

namespace {
constexpr int kChalkAlpha = 64;  // a pixel this opaque is chalk
constexpr float kPatchSize = 1.7f * LogicLv43::kCell;  // patches overlap so no chalk shows between them

// The writing as the screen draws it at one pixel per UI unit, centred in its rectangle.
engine::SurfacePtr renderWriting(const engine::Text& text, engine::Vec2 size) {
  engine::TextRequest req;
  req.utf8 = text.text;
  req.pixelSize = std::round(text.fontSize);
  req.bold = text.bold;
  req.lineSpacing = text.lineSpacing;
  req.wrapWidthPx = text.wrap ? std::max(1, static_cast<int>(size.x)) : 0;
  return engine::TextRasterizer::instance().render(req);
}

bool cellHasChalk(const SDL_Surface* ink, int x0, int y0, int side) {
  for (int y = std::max(0, y0); y < std::min(ink->h, y0 + side); ++y) {
    const Uint32* row = engine::pixelRow(ink, y);
    for (int x = std::max(0, x0); x < std::min(ink->w, x0 + side); ++x)
      if (static_cast<int>(row[x] >> 24) >= kChalkAlpha) return true;
  }
  return false;
}
}  // namespace

void LogicLv43::Start() { findChalk(); }

// Cuts the writing's block into cells and keeps those that hold chalk, each with its patch ready (hidden).
void LogicLv43::findChalk() {
  auto* writing = text ? text->getComponent<engine::Text>() : nullptr;
  if (!writing) return;
  engine::Vec2 size = text->rectSize();
  auto ink = renderWriting(*writing, size);
  if (!ink) return;
  engine::Vec2 blockMin = text->rectMin() + (size - engine::Vec2{float(ink->w), float(ink->h)}) * 0.5f;
  int side = static_cast<int>(kCell);
  for (int row = 0; row * side < ink->h; ++row)
    for (int col = 0; col * side < ink->w; ++col) {
      if (!cellHasChalk(ink.get(), col * side, row * side, side)) continue;
      // Picture rows run downwards, the writing's y upwards.
      engine::Vec2 centre{blockMin.x + (col + 0.5f) * kCell, blockMin.y + ink->h - (row + 0.5f) * kCell};
      auto patch = std::make_unique<engine::GameObject>("Wiped");
      patch->anchoredPosition = centre - (text->rectMin() + size * 0.5f);
      patch->sizeDelta = {kPatchSize, kPatchSize};
      auto* image = patch->addComponent<engine::Image>();
      image->setSprite(wiped);
      image->raycastTarget = false;
      patch->setActive(false);
      chalk_.push_back({centre, text->addChild(std::move(patch))});
    }
}

// The eraser sits centred under the finger and wipes what lies under its felt.
void LogicLv43::OnDrag(const engine::PointerEvent& e) {
  engine::GameObject* eraser = gameObject();
  eraser->setWorldPosition({e.world.x, e.world.y, 0});
  eraser->z = 0;
  wipeUnderEraser();
}

void LogicLv43::wipeUnderEraser() {
  if (done_ || !text) return;
  engine::Vec3 at = gameObject()->localPosition() - text->localPosition();
  engine::Vec2 felt{at.x, at.y};
  engine::Vec2 centreOfText = text->rectMin() + text->rectSize() * 0.5f;
  auto under = [&](const Cell& c) {
    engine::Vec2 d = c.centre - centreOfText - felt;
    return std::fabs(d.x) <= kRubHalfW && std::fabs(d.y) <= kRubHalfH;
  };
  for (Cell& c : chalk_)
    if (under(c)) c.patch->setActive(true);
  std::erase_if(chalk_, under);
  if (!chalk_.empty()) return;
  done_ = true;
  text->getComponent<engine::Text>()->color.a = 0;  // the last specks of chalk between patches go too
  framework::outcome::succeed(*this, t.get());
}

void LogicLv43::ToWin() { framework::outcome::reportWin(); }

void LogicLv43::describe(engine::ClassBuilder<LogicLv43>& c) {
  c.field("text", &LogicLv43::text).required().field("t", &LogicLv43::t).required().field("wiped", &LogicLv43::wiped).required()
      .method("ToWin", &LogicLv43::ToWin);
}
NOGGLE_COMPONENT(LogicLv43)

}  // namespace levels
