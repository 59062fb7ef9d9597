#include "engine/render.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/media/sprite_catalog.h"
#include "engine/media/text_rasterizer.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr long kCacheFrames = 180;  // textures unused this long are released

// Rasterising at a few sizes only keeps scale animations from filling the cache.
int bucket(float px) {
  int p = std::max(1, static_cast<int>(std::ceil(px)));
  if (p <= 64) return (p + 3) / 4 * 4;
  if (p <= 512) return (p + 15) / 16 * 16;
  return (p + 63) / 64 * 64;
}

SDL_Color tintOf(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

struct ClipGuard {
  SDL_Renderer* r;
  bool had;
  SDL_Rect old;
  ClipGuard(SDL_Renderer* sdl, SDL_Rect clip) : r(sdl) {
    had = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &old);
    if (had) SDL_IntersectRect(&old, &clip, &clip);
    SDL_RenderSetClipRect(r, &clip);
  }
  ~ClipGuard() { SDL_RenderSetClipRect(r, had ? &old : nullptr); }
};
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  white_ = SDL_CreateTextureFromSurface(sdl_, s);
  SDL_FreeSurface(s);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  for (auto& [_, c] : cache_) SDL_DestroyTexture(c.texture);
  if (white_) SDL_DestroyTexture(white_);
}

Affine Renderer::worldToPixels() const {
  float k = static_cast<float>(viewport_.w) / 1080.0f / World::get().canvasScale();
  return {k, 0, 0, -k, viewport_.x + viewport_.w * 0.5f + nudge_.x, viewport_.y + viewport_.h * 0.5f + nudge_.y};
}

void Renderer::drawFrame() {
  ++frame_;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(sdl_, &outW, &outH);
  // Opaque fills skip blending: on the software renderer that is ten times faster.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  if (viewport_.x != 0 || viewport_.y != 0 || viewport_.w != outW || viewport_.h != outH) {
    SDL_SetRenderDrawColor(sdl_, 0x1E, 0x22, 0x2B, 255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, 0xFF, 0xF8, 0xEC, 255);
    SDL_RenderFillRect(sdl_, &viewport_);
  } else {
    SDL_SetRenderDrawColor(sdl_, 0xFF, 0xF8, 0xEC, 255);
    SDL_RenderClear(sdl_);
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  World::get().forEachLiveScene([&](Scene& s) {
    for (size_t i = 0; i < s.roots().size(); ++i) drawObject(*s.roots()[i]);
  });
  trimCache();
}

void Renderer::drawObject(GameObject& obj) {
  if (!obj.activeSelf() || obj.destroyPending()) return;
  Affine toPixels = worldToPixels() * obj.worldMatrix();
  for (auto& c : obj.components()) {
    if (!c->enabled()) continue;
    if (auto* img = dynamic_cast<Image*>(c.get())) drawImage(obj, *img, toPixels);
    else if (auto* txt = dynamic_cast<Text*>(c.get())) drawText(obj, *txt, toPixels);
  }
  bool clips = obj.getComponent<RectMask>() || obj.getComponent<ScrollList>();
  if (!clips) {
    for (size_t i = 0; i < obj.children().size(); ++i) drawObject(*obj.children()[i]);
    return;
  }
  Vec2 mn = obj.rectMin(), s = obj.rectSize();
  Vec2 a = toPixels.apply(mn), b = toPixels.apply(mn + s);
  SDL_Rect clip{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                static_cast<int>(std::ceil(std::fabs(b.x - a.x))), static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
  ClipGuard guard(sdl_, clip);
  for (size_t i = 0; i < obj.children().size(); ++i) drawObject(*obj.children()[i]);
}

Renderer::Cached* Renderer::texture(const std::string& key, const std::function<SDL_Surface*()>& make) {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  SDL_Surface* surface = make();
  if (!surface) return nullptr;
  Cached c;
  c.texture = SDL_CreateTextureFromSurface(sdl_, surface);
  c.w = surface->w;
  c.h = surface->h;
  c.lastUsed = frame_;
  SDL_FreeSurface(surface);
  if (!c.texture) return nullptr;
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  return &(cache_[key] = c);
}

void Renderer::trimCache() {
  if (frame_ % 60 != 0) return;
  lastDrawnSize_.clear();  // forgets images that are gone; the ones still drawn settle again next frame
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kCacheFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else ++it;
  }
}

void Renderer::drawTextured(SDL_Texture* tex, const Affine& m, Vec2 mn, Vec2 size, Vec2 uvMin, Vec2 uvMax, SDL_Color tint) {
  // Picture-plane rectangles go through the renderer's copy paths (fast on every backend); only skewed
  // shapes, which a rotated child of an unevenly scaled parent can have, take the triangle path.
  bool skewed = std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * (m.scaleX() * m.scaleY() + 1e-6f);
  if (!skewed) {
    float w = size.x * m.scaleX(), h = size.y * m.scaleY();
    Vec2 centre = m.apply(mn + size * 0.5f);
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // The pixel matrix flips y, so an unmirrored object has a negative determinant here.
    bool mirrored = (m.a * m.d - m.b * m.c) > 0;
    // SDL turns clockwise on screen; a mirrored object is turned as its unmirrored twin, then flipped.
    double angle = (mirrored ? -std::atan2(m.b, -m.a) : -std::atan2(-m.b, m.a)) / kDegToRad;
    if (tex == white_) {
      if (std::fabs(angle) < 0.01) {
        SDL_SetRenderDrawBlendMode(sdl_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(sdl_, &dst);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        return;
      }
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(uvMin.x * tw)), static_cast<int>(std::lround(uvMin.y * th)),
                 std::max(1, static_cast<int>(std::lround((uvMax.x - uvMin.x) * tw))),
                 std::max(1, static_cast<int>(std::lround((uvMax.y - uvMin.y) * th)))};
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    if (std::fabs(angle) < 0.01 && !mirrored) SDL_RenderCopyF(sdl_, tex, &src, &dst);
    else SDL_RenderCopyExF(sdl_, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  Vec2 local[4] = {mn, {mn.x + size.x, mn.y}, {mn.x, mn.y + size.y}, mn + size};
  // Texture rows run downwards while local y runs upwards.
  Vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = m.apply(local[i]);
    v[i].position = {p.x, p.y};
    v[i].color = tint;
    v[i].tex_coord = {uv[i].x, uv[i].y};
  }
  const int indices[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(sdl_, tex, v, 4, indices, 6);
}

void Renderer::drawRadial(SDL_Texture* tex, const Affine& m, Vec2 mn, Vec2 size, const Image& img, SDL_Color tint) {
  const int segments = 64;
  float startDeg[] = {-90, 0, 90, 180};
  float start = startDeg[std::clamp(img.fillOrigin, 0, 3)] * kDegToRad;
  float sweep = std::clamp(img.fillAmount, 0.0f, 1.0f) * 2 * 3.14159265f * (img.fillClockwise ? -1 : 1);
  Vec2 half = size * 0.5f, centre = mn + half;
  auto vertexAt = [&](Vec2 local) {
    SDL_Vertex v;
    Vec2 p = m.apply(local);
    v.position = {p.x, p.y};
    v.color = tint;
    v.tex_coord = {(local.x - mn.x) / size.x, 1 - (local.y - mn.y) / size.y};
    return v;
  };
  std::vector<SDL_Vertex> verts{vertexAt(centre)};
  for (int i = 0; i <= segments; ++i) {
    float a = start + sweep * i / segments;
    Vec2 d{std::cos(a), std::sin(a)};
    float t = std::min(std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f, std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f);
    verts.push_back(vertexAt(centre + d * t));
  }
  std::vector<int> idx;
  for (int i = 1; i <= segments; ++i) idx.insert(idx.end(), {0, i, i + 1});
  SDL_RenderGeometry(sdl_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::drawImage(const GameObject& obj, const Image& img, const Affine& m) {
  if (img.color.a <= 0.001f) return;
  Vec2 mn = obj.rectMin(), size = obj.rectSize();
  if (size.x <= 0 || size.y <= 0) return;
  if (img.preserveAspect && img.sprite.def && img.sprite.def->width > 0 && img.sprite.def->height > 0) {
    float aspect = img.sprite.def->width / img.sprite.def->height;
    Vec2 fit = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    mn = mn + (size - fit) * 0.5f;
    size = fit;
  }
  SDL_Texture* tex = white_;
  if (const SpriteDef* def = img.sprite.def) {
    // A picture drawn at the same size as last frame is rasterised at exactly that size (an unscaled copy is
    // the fastest draw); one that is changing size (a pop-in, a pulse) uses a few stepped sizes instead.
    int exactW = std::max(1, static_cast<int>(std::lround(size.x * m.scaleX())));
    int exactH = std::max(1, static_cast<int>(std::lround(size.y * m.scaleY())));
    auto& last = lastDrawnSize_[&img];
    bool steady = last.first == exactW && last.second == exactH;
    last = {exactW, exactH};
    int w = steady ? exactW : bucket(size.x * m.scaleX()), h = steady ? exactH : bucket(size.y * m.scaleY());
    std::string key = "s|" + def->name + "|" + std::to_string(w) + "x" + std::to_string(h);
    Cached* c = texture(key, [&] { return rasterizeSprite(*def, w, h).release(); });
    if (!c) return;
    tex = c->texture;
  }
  SDL_Color tint = tintOf(img.color);
  if (auto* button = obj.getComponent<Button>(); button && button->pressed() && button->interactable) {
    // A held button darkens a little, so every key answers the finger at once.
    tint.r = static_cast<Uint8>(tint.r * 0.82f);
    tint.g = static_cast<Uint8>(tint.g * 0.82f);
    tint.b = static_cast<Uint8>(tint.b * 0.82f);
  }
  if (img.type != ImageType::Filled || img.fillAmount >= 1) {
    drawTextured(tex, m, mn, size, {0, 0}, {1, 1}, tint);
    return;
  }
  float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
  if (f <= 0) return;
  switch (img.fillMethod) {
    case FillMethod::Horizontal: {
      Vec2 s{size.x * f, size.y};
      bool fromRight = img.fillOrigin == 1;
      Vec2 at = fromRight ? Vec2{mn.x + size.x - s.x, mn.y} : mn;
      drawTextured(tex, m, at, s, {fromRight ? 1 - f : 0, 0}, {fromRight ? 1 : f, 1}, tint);
      break;
    }
    case FillMethod::Vertical: {
      Vec2 s{size.x, size.y * f};
      bool fromTop = img.fillOrigin == 1;
      Vec2 at = fromTop ? Vec2{mn.x, mn.y + size.y - s.y} : mn;
      drawTextured(tex, m, at, s, {0, fromTop ? 0 : 1 - f}, {1, fromTop ? f : 1}, tint);
      break;
    }
    case FillMethod::Radial360: drawRadial(tex, m, mn, size, img, tint); break;
  }
}

void Renderer::drawText(const GameObject& obj, const Text& text, const Affine& m) {
  if (text.text.empty() || text.color.a <= 0.001f) return;
  Vec2 mn = obj.rectMin(), size = obj.rectSize();
  float sx = m.scaleX(), sy = m.scaleY();
  if (sx <= 0 || sy <= 0) return;
  int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  TextRequest req;
  req.utf8 = text.text;
  req.color = Color{text.color.r, text.color.g, text.color.b, 1};
  req.bold = text.bold;
  req.align = col == 0 ? HAlign::Left : col == 1 ? HAlign::Center : HAlign::Right;
  req.lineSpacing = text.lineSpacing;
  req.wrapWidthPx = text.wrap ? std::max(1, static_cast<int>(size.x * sx)) : 0;
  float fontPx = text.fontSize * sy;
  auto& raster = TextRasterizer::instance();
  if (text.bestFit) {
    float minPx = std::max(6.0f, text.minSize * sy);
    while (fontPx > minPx) {
      req.pixelSize = fontPx;
      TextSize ts = raster.measure(req);
      if (ts.h <= size.y * sy && ts.w <= size.x * sx + 1) break;
      fontPx = std::max(minPx, fontPx * 0.92f);
    }
  }
  req.pixelSize = std::round(fontPx);
  char key[128];
  std::snprintf(key, sizeof key, "t|%g|%d|%d|%d|%02x%02x%02x|%g|", req.pixelSize, req.wrapWidthPx, req.bold, col,
                req.color.r8(), req.color.g8(), req.color.b8(), req.lineSpacing);
  Cached* c = texture(key + text.text, [&] { return raster.render(req).release(); });
  if (!c) return;
  Vec2 blockSize{c->w / sx, c->h / sy};
  float x = col == 0 ? mn.x : col == 1 ? mn.x + (size.x - blockSize.x) * 0.5f : mn.x + size.x - blockSize.x;
  float y = row == 0 ? mn.y + size.y - blockSize.y : row == 1 ? mn.y + (size.y - blockSize.y) * 0.5f : mn.y;
  drawTextured(c->texture, m, {x, y}, blockSize, {0, 0}, {1, 1}, SDL_Color{255, 255, 255, text.color.a8()});
}

bool Renderer::saveScreenshot(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) log::error("screenshot " + path + " failed: " + SDL_GetError());
  return ok;
}

}  // namespace engine
