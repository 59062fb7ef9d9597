/*
 * Walks the object trees of the live scenes into a flat list of commands and replays that list
 * through SDL. During layout, drawObject hands enabled images and texts to methods that fetch
 * textures from the shared cache_ and append to commands_, vertices_ and indices_. Drawing stores
 * a hash of what was replayed, and the next prepareFrame compares its own layout with it. Commands
 * keep raw pointers into cache_, so trimming runs after layout and spares textures stamped with
 * the current frame_. lastDrawnSize_ carries an image's size, turn and colour from frame to frame
 * and so decides how its picture is rasterised.
 */
#include "engine/render.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/log.h"
#include "engine/media/sprite_catalog.h"
#include "engine/media/surface.h"
#include "engine/media/text_rasterizer.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr long kCacheFrames = 180;  // textures unused this long are released

// Rasterising at a few sizes only keeps scale animations from filling the cache.
int bucket(float px) {
  // Sizes are rounded up, so the raster is not smaller than the drawing it serves: 50.2 becomes 51
  // and then 52, 65 becomes 80, 513 becomes 576. Zero or less counts as 1 and gives 4.
  int p = std::max(1, static_cast<int>(std::ceil(px)));
  if (p <= 64) return (p + 3) / 4 * 4;
  if (p <= 512) return (p + 15) / 16 * 16;
  return (p + 63) / 64 * 64;
}

// The clockwise turn SDL is asked for: a mirrored object is turned as its unmirrored twin, then flipped.
double screenAngle(const Affine& m) {
  // An object turned 30 degrees anticlockwise has a = 0.87k and b = -0.5k after the y flip, so
  // atan2(0.5, 0.87) is 30 and the result is -30. For a mirrored one a is negated first, so an
  // upright mirrored picture gives 0 and not 180.
  bool mirrored = (m.a * m.d - m.b * m.c) > 0;  // the pixel matrix flips y, so unmirrored is negative
  return (mirrored ? -std::atan2(m.b, -m.a) : -std::atan2(-m.b, m.a)) / kDegToRad;
}

// The longest run of rows in which every pixel is opaque, as [first, end): a card with rounded corners is
// opaque but for its top and bottom bands.
std::pair<int, int> opaqueRows(SDL_Surface* s) {
  // The test below reads alpha from the top byte of a 32-bit pixel without locking. Other surfaces
  // report an empty range, which makes copyOpaqueRows leave them to the blended copy.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return {0, 0};
  std::pair<int, int> best{0, 0};
  int runStart = 0;
  // The loop goes one step past the last row to close a run that reaches the bottom edge. With 10
  // rows of which 2 to 7 are opaque, the run closes at y = 8 and gives {2, 8}. Of two equally long
  // runs the upper one is kept.
  for (int y = 0; y <= s->h; ++y) {
    bool opaque = y < s->h;
    for (int x = 0; opaque && x < s->w; ++x) opaque = (pixelRow(s, y)[x] >> 24) == 0xFF;
    if (opaque) continue;
    if (y - runStart > best.second - best.first) best = {runStart, y};
    runStart = y + 1;
  }
  return best;
}

// Bakes a tint into the pixels in place, with integer rounding down: 200 under a tint of 128
// becomes 100. Alpha is left alone, both the pixel's and the tint's, so opacity stays a matter for
// the draw call. The shifts assume ARGB8888 order.
void multiplyColour(SDL_Surface* s, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255) return;
  for (int y = 0; y < s->h; ++y) {
    Uint32* row = pixelRow(s, y);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];
      Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255, g = ((p >> 8) & 0xFF) * tint.g / 255, b = (p & 0xFF) * tint.b / 255;
      row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
}

SDL_Color tintOf(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

// FNV-1a over the bytes of plain values.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  // T must have no padding: padding bytes have no defined value, and equal frames could then hash
  // differently. That is why fingerprint adds a Command field by field.
  template <class T>
  void add(const T& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof v; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
};
}  // namespace

// The single white pixel stands in wherever a command has no texture, so turned or triangulated
// plain shapes take their colour from the tint alone.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  white_ = SDL_CreateTextureFromSurface(sdl_, s);
  SDL_FreeSurface(s);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

// The SDL renderer is borrowed and is not destroyed here. It has to outlive this object, because
// the textures released here belong to it.
Renderer::~Renderer() {
  for (auto& [_, c] : cache_) SDL_DestroyTexture(c.texture);
  if (white_) SDL_DestroyTexture(white_);
}

// World units are scaled so that 1080 canvas units span the viewport's width: a 540 pixel viewport
// at canvas scale 1 gives k = 0.5. The world origin lands in the viewport's centre, y is negated
// because pixel rows run downwards, and the nudge is added in pixels.
Affine Renderer::worldToPixels() const {
  float k = static_cast<float>(viewport_.w) / 1080.0f / World::get().canvasScale();
  return {k, 0, 0, -k, viewport_.x + viewport_.w * 0.5f + nudge_.x, viewport_.y + viewport_.h * 0.5f + nudge_.y};
}

void Renderer::drawFrame() {
  prepareFrame();
  drawPrepared();
}

// frame_ must advance before the walk, since texture() stamps what it hands out with it and
// trimCache uses the stamp to tell what this layout needs. Laying out a frame without drawing it
// leaves drawnFingerprint_ alone, so the comparison stays with what was last put on screen.
bool Renderer::prepareFrame() {
  ++frame_;
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  clips_.clear();
  SDL_GetRendererOutputSize(sdl_, &output_.x, &output_.y);
  World::get().forEachLiveScene([&](Scene& s) {
    for (size_t i = 0; i < s.roots().size(); ++i) drawObject(*s.roots()[i]);
  });
  trimCache();
  return fingerprint() != drawnFingerprint_;
}

// The first-vertex and first-index offsets are left out because they follow from the counts before
// them. Textures count by id: an address can be reused by a later texture with another picture,
// and the change would go unnoticed.
uint64_t Renderer::fingerprint() const {
  Hasher h;
  h.add(output_);
  h.add(viewport_);
  for (const Command& c : commands_) {
    h.add(c.kind);
    h.add(c.texture ? c.texture->id : 0);
    h.add(c.src);
    h.add(c.dst);
    h.add(c.angle);
    h.add(c.mirrored);
    h.add(c.tint);
    h.add(c.vertexCount);
    h.add(c.indexCount);
  }
  for (const SDL_Vertex& v : vertices_) h.add(v);
  for (int i : indices_) h.add(i);
  return h.h;
}

void Renderer::drawPrepared() {
  // Opaque fills skip blending: on the software renderer that is ten times faster.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  // With borders around the viewport the whole output is cleared to the frame colour and the
  // viewport is filled over it. Without borders one clear in the background colour does. output_
  // was measured by prepareFrame, so that has to run first.
  if (viewport_.x != 0 || viewport_.y != 0 || viewport_.w != output_.x || viewport_.h != output_.y) {
    SDL_SetRenderDrawColor(sdl_, 0x1E, 0x22, 0x2B, 255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, 0xFF, 0xF8, 0xEC, 255);
    SDL_RenderFillRect(sdl_, &viewport_);
  } else {
    SDL_SetRenderDrawColor(sdl_, 0xFF, 0xF8, 0xEC, 255);
    SDL_RenderClear(sdl_);
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  for (const Command& c : commands_) execute(c);
  // A clip stays set in SDL until it is replaced, so it is lifted here to keep it from cutting
  // whatever is drawn next.
  SDL_RenderSetClipRect(sdl_, nullptr);
  drawnFingerprint_ = fingerprint();
}

void Renderer::execute(const Command& c) {
  SDL_Texture* tex = c.texture ? c.texture->texture : white_;
  switch (c.kind) {
    case Command::Fill:
      SDL_SetRenderDrawBlendMode(sdl_, c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl_, c.tint.r, c.tint.g, c.tint.b, c.tint.a);
      SDL_RenderFillRectF(sdl_, &c.dst);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      break;
    case Command::Copy:
      // Colour, alpha and blend mode are stored in the SDL texture, which several commands may
      // share, so they are set anew for each copy.
      SDL_SetTextureColorMod(tex, c.tint.r, c.tint.g, c.tint.b);
      SDL_SetTextureAlphaMod(tex, c.tint.a);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      if (std::fabs(c.angle) >= 0.01 || c.mirrored)
        SDL_RenderCopyExF(sdl_, tex, &c.src, &c.dst, c.angle, nullptr, c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
      else if (!copyOpaqueRows(c))
        SDL_RenderCopyF(sdl_, tex, &c.src, &c.dst);
      break;
    case Command::Geometry:
      // Indices count from the command's own first vertex, as addGeometry stores them, so the
      // vertex pointer is moved forward and the indices stay unchanged.
      SDL_RenderGeometry(sdl_, tex, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                         indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
      break;
    case Command::Clip: {
      SDL_Rect clip{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w), static_cast<int>(c.dst.h)};
      SDL_RenderSetClipRect(sdl_, &clip);
      break;
    }
    case Command::Unclip: SDL_RenderSetClipRect(sdl_, nullptr); break;
  }
}

// A whole picture copied upright at its own size replaces what is under its opaque rows: those are copied
// without blending (several times faster on the software renderer), the rows above and below are blended.
bool Renderer::copyOpaqueRows(const Command& c) {
  const Cached* t = c.texture;
  bool unscaled = t && c.src.x == 0 && c.src.y == 0 && c.src.w == t->w && c.src.h == t->h &&
                  c.dst.w == static_cast<float>(t->w) && c.dst.h == static_cast<float>(t->h);
  // Splitting is worthwhile from a quarter of the height: at 100 rows, a run of 24 is left to the
  // plain blended copy. A translucent tint rules it out, since even opaque rows must then mix with
  // what lies below.
  if (!unscaled || c.tint.a != 255 || t->opaqueTo - t->opaqueFrom < t->h / 4) return false;
  // Draws rows [from, to) at the same offset in the target, which holds because the copy is
  // unscaled. A 100-row card opaque in [8, 92) becomes bands of 8, 84 and 8 rows, and an empty
  // band is skipped.
  auto band = [&](int from, int to, SDL_BlendMode mode) {
    if (to <= from) return;
    SDL_SetTextureBlendMode(t->texture, mode);
    SDL_Rect src{0, from, t->w, to - from};
    SDL_FRect dst{c.dst.x, c.dst.y + static_cast<float>(from), c.dst.w, static_cast<float>(to - from)};
    SDL_RenderCopyF(sdl_, t->texture, &src, &dst);
  };
  band(0, t->opaqueFrom, SDL_BLENDMODE_BLEND);
  band(t->opaqueFrom, t->opaqueTo, SDL_BLENDMODE_NONE);
  band(t->opaqueTo, t->h, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
  return true;
}

// Masks nest: a child's clip is cut to its parent's.
void Renderer::pushClip(SDL_Rect clip) {
  // Entries on the stack are already cut to those below them, so intersecting with the top one
  // covers the whole chain of masks.
  if (!clips_.empty()) SDL_IntersectRect(&clips_.back(), &clip, &clip);
  clips_.push_back(clip);
  Command c;
  c.kind = Command::Clip;
  c.dst = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w), static_cast<float>(clip.h)};
  commands_.push_back(c);
}

// Needs a matching pushClip before it. SDL holds a single clip rectangle and no stack, so leaving
// a nested mask must emit the parent's rectangle again. Taking the parent off and pushing it back
// does that, and cutting it once more to its own parent changes nothing.
void Renderer::popClip() {
  clips_.pop_back();
  if (clips_.empty()) {
    Command c;
    c.kind = Command::Unclip;
    commands_.push_back(c);
    return;
  }
  SDL_Rect clip = clips_.back();
  clips_.pop_back();
  pushClip(clip);
}

// The offsets are taken before the arrays grow, so they point at the start of this command's data.
// They are offsets and not pointers because later calls may reallocate the arrays.
void Renderer::addGeometry(Cached* tex, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  Command c;
  c.kind = Command::Geometry;
  c.texture = tex;
  c.firstVertex = static_cast<uint32_t>(vertices_.size());
  c.vertexCount = static_cast<uint32_t>(vertices.size());
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  c.indexCount = static_cast<uint32_t>(indices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  commands_.push_back(c);
}

// An object's own components come before its children, so children appear on top. An inactive or
// dying object hides its whole subtree. A mask applies to the children and not to the object's own
// image or text.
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
  // The y flip gives the upper local corner the smaller pixel y, so the corner is chosen with min
  // and the size with fabs.
  SDL_Rect clip{static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
                static_cast<int>(std::ceil(std::fabs(b.x - a.x))), static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
  pushClip(clip);
  for (size_t i = 0; i < obj.children().size(); ++i) drawObject(*obj.children()[i]);
  popClip();
}

// The key must name everything that affects the pixels, because a hit returns the stored picture
// without calling make. On a miss the surface from make is owned and freed here. A failure returns
// null and caches nothing, so the next call tries again. The returned pointer survives later
// insertions, as map nodes do not move, and ends with release.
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
  c.id = nextTextureId_++;
  // The pixels are read while the surface still exists; afterwards they live only in the SDL
  // texture.
  std::tie(c.opaqueFrom, c.opaqueTo) = opaqueRows(surface);
  SDL_FreeSurface(surface);
  if (!c.texture) return nullptr;
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  cacheBytes_ += bytesOf(c);
  return &(cache_[key] = c);
}

// Textures not drawn for a while go, and so do the least recently drawn ones while the cache is over its
// budget; a texture of the frame being laid out always stays.
void Renderer::trimCache() {
  // The sweep by age runs on every 60th frame: a texture last used in frame 100 survives frame 240
  // at age 140 and goes in frame 300 at age 200. Size records of images no longer drawn leave the
  // same way, without touching the image behind the pointer.
  if (frame_ % 60 == 0) {
    for (auto it = lastDrawnSize_.begin(); it != lastDrawnSize_.end();)
      it = frame_ - it->second.frame > kCacheFrames ? lastDrawnSize_.erase(it) : std::next(it);
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (frame_ - it->second.lastUsed > kCacheFrames) it = release(it);
      else ++it;
    }
  }
  while (cacheBytes_ > kCacheBudgetBytes) {
    auto oldest = cache_.end();
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
      if (it->second.lastUsed != frame_ && (oldest == cache_.end() || it->second.lastUsed < oldest->second.lastUsed)) oldest = it;
    // Everything left is used by this frame's commands, so the cache may stay above its budget
    // until a later frame.
    if (oldest == cache_.end()) break;
    release(oldest);
  }
}

// Commands may still point at the entry, so callers pick entries the current frame does not use.
// The byte count is lowered before the erase, while the size can still be read, and the next
// iterator is returned so a sweep can go on.
std::map<std::string, Renderer::Cached>::iterator Renderer::release(std::map<std::string, Cached>::iterator it) {
  cacheBytes_ -= bytesOf(it->second);
  SDL_DestroyTexture(it->second.texture);
  return cache_.erase(it);
}

void Renderer::drawTextured(Cached* tex, const Affine& m, Vec2 mn, Vec2 size, Vec2 uvMin, Vec2 uvMax, SDL_Color tint) {
  // Picture-plane rectangles go through the renderer's copy paths (fast on every backend); only skewed
  // shapes, which a rotated child of an unevenly scaled parent can have, take the triangle path.
  bool skewed = std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * (m.scaleX() * m.scaleY() + 1e-6f);
  if (!skewed) {
    float w = size.x * m.scaleX(), h = size.y * m.scaleY();
    // SDL turns a picture around the middle of its target rectangle, so the rectangle is built
    // unturned around the transformed centre.
    Vec2 centre = m.apply(mn + size * 0.5f);
    Command c;
    c.dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    c.tint = tint;
    // The pixel matrix flips y, so an unmirrored object has a negative determinant here.
    c.mirrored = (m.a * m.d - m.b * m.c) > 0;
    c.angle = screenAngle(m);
    if (!tex && std::fabs(c.angle) < 0.01) {
      c.kind = Command::Fill;
      commands_.push_back(c);
      return;
    }
    int tw = tex ? tex->w : 1, th = tex ? tex->h : 1;
    c.kind = Command::Copy;
    c.texture = tex;
    // Texture coordinates become whole texels, at least one each way: 0.75 to 1 of a 200 texel
    // width is x = 150, w = 50. A thin slice of a fill therefore still has a source to copy.
    c.src = {static_cast<int>(std::lround(uvMin.x * tw)), static_cast<int>(std::lround(uvMin.y * th)),
             std::max(1, static_cast<int>(std::lround((uvMax.x - uvMin.x) * tw))),
             std::max(1, static_cast<int>(std::lround((uvMax.y - uvMin.y) * th)))};
    // A picture rasterised at the size it is drawn lands on whole pixels at exactly that size, so the software
    // renderer copies it instead of stretching it by a pixel.
    if (std::fabs(c.angle) < 0.01 && std::fabs(c.dst.w - c.src.w) < 1 && std::fabs(c.dst.h - c.src.h) < 1) {
      // A 99.6 wide target for a 100 wide picture becomes 100 wide, and with its centre at 150.3
      // it starts at pixel 100. copyOpaqueRows depends on this exact match of sizes.
      c.dst = {std::round(centre.x - c.src.w * 0.5f), std::round(centre.y - c.src.h * 0.5f), static_cast<float>(c.src.w),
               static_cast<float>(c.src.h)};
    }
    commands_.push_back(c);
    return;
  }
  Vec2 local[4] = {mn, {mn.x + size.x, mn.y}, {mn.x, mn.y + size.y}, mn + size};
  // Texture rows run downwards while local y runs upwards.
  Vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}};
  std::vector<SDL_Vertex> v(4);
  for (int i = 0; i < 4; ++i) {
    Vec2 p = m.apply(local[i]);
    v[i].position = {p.x, p.y};
    v[i].color = tint;
    v[i].tex_coord = {uv[i].x, uv[i].y};
  }
  addGeometry(tex, v, {0, 1, 2, 1, 3, 2});
}

// Builds a fan of 64 triangles from the centre to the rectangle's edge. Origins 0 to 3 start at
// the bottom, right, top and left. Angles run anticlockwise with y up, so a clockwise fill has a
// negative sweep: origin 2 at 0.25 goes from 90 to 0 degrees, the upper right quarter. Both sides
// of size must be above zero, as they divide the texture coordinates.
void Renderer::drawRadial(Cached* tex, const Affine& m, Vec2 mn, Vec2 size, const Image& img, SDL_Color tint) {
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
    // The ray ends at whichever side it meets first. With half sizes 50 and 30, a 45 degree ray
    // would reach x at 70.7 and y at 42.4, so it stops at 42.4. The huge fallback removes a side
    // that the ray runs parallel to.
    float t = std::min(std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f, std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f);
    verts.push_back(vertexAt(centre + d * t));
  }
  std::vector<int> idx;
  for (int i = 1; i <= segments; ++i) idx.insert(idx.end(), {0, i, i + 1});
  addGeometry(tex, verts, idx);
}

// A picture that has held its size, turn and colour since the last frame is made once as it is drawn: turned
// into its own texture and tinted, then copied upright, since SDL's software renderer turns a picture anew every
// frame and tints on its slow path. Mirrored or skewed pictures are left to SDL.
bool Renderer::drawSettled(const SpriteDef& def, const std::string& key, const Affine& m, Vec2 mn, Vec2 size,
                           SDL_Color tint) {
  bool skewed = std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * (m.scaleX() * m.scaleY() + 1e-6f);
  bool mirrored = (m.a * m.d - m.b * m.c) > 0;
  if (skewed || mirrored) return false;
  double angle = screenAngle(m);
  bool turned = std::fabs(angle) >= 0.01;
  int w = std::max(1, static_cast<int>(std::lround(size.x * m.scaleX())));
  int h = std::max(1, static_cast<int>(std::lround(size.y * m.scaleY())));
  char settled[64];
  // Turns below the threshold are written as 0.00, so they share one entry with upright pictures.
  // The size is already part of key. Opacity is absent, so a fading picture keeps using one
  // texture.
  std::snprintf(settled, sizeof settled, "|turned %.2f|tint %02x%02x%02x", turned ? angle : 0.0, tint.r, tint.g, tint.b);
  Cached* tex = texture(key + settled, [&]() -> SDL_Surface* {
    SurfacePtr picture = rasterizeSprite(def, w, h);
    if (picture && turned) picture = turnSmooth(picture.get(), angle);
    if (picture) multiplyColour(picture.get(), tint);
    return picture.release();
  });
  if (!tex) return false;
  Vec2 centre = m.apply(mn + size * 0.5f);
  Command c;
  c.kind = Command::Copy;
  c.texture = tex;
  c.tint = {255, 255, 255, tint.a};
  c.src = {0, 0, tex->w, tex->h};
  // Turning can change the picture's measures, so the target takes the texture's size and not w
  // and h, and keeps the object's centre in the middle.
  c.dst = {std::round(centre.x - tex->w * 0.5f), std::round(centre.y - tex->h * 0.5f), static_cast<float>(tex->w),
           static_cast<float>(tex->h)};
  commands_.push_back(c);
  return true;
}

void Renderer::drawImage(const GameObject& obj, const Image& img, const Affine& m) {
  if (img.color.a <= 0.001f) return;
  Vec2 mn = obj.rectMin(), size = obj.rectSize();
  if (size.x <= 0 || size.y <= 0) return;
  if (img.preserveAspect && img.sprite.def && img.sprite.def->width > 0 && img.sprite.def->height > 0) {
    float aspect = img.sprite.def->width / img.sprite.def->height;
    // Fits the picture inside the rectangle and centres it: a square sprite in 200 x 100 is wider
    // than its aspect of 1, becomes 100 x 100 and moves 50 to the right.
    Vec2 fit = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    mn = mn + (size - fit) * 0.5f;
    size = fit;
  }
  SDL_Color tint = tintOf(img.color);
  if (auto* button = obj.getComponent<Button>(); button && button->pressed() && button->interactable) {
    // A held button darkens a little, so every key answers the finger at once.
    tint.r = static_cast<Uint8>(tint.r * 0.82f);
    tint.g = static_cast<Uint8>(tint.g * 0.82f);
    tint.b = static_cast<Uint8>(tint.b * 0.82f);
  }
  Cached* tex = nullptr;
  if (const SpriteDef* def = img.sprite.def) {
    // A picture drawn at the same size as last frame is rasterised at exactly that size (an unscaled copy is
    // the fastest draw); one that is changing size (a pop-in, a pulse) uses a few stepped sizes instead.
    int exactW = std::max(1, static_cast<int>(std::lround(size.x * m.scaleX())));
    int exactH = std::max(1, static_cast<int>(std::lround(size.y * m.scaleY())));
    auto& last = lastDrawnSize_[&img];
    double angle = screenAngle(m);
    Uint32 rgb = (Uint32(tint.r) << 16) | (Uint32(tint.g) << 8) | tint.b;
    // These comparisons must come before last is overwritten. A first draw finds a zero size, so a
    // 97.3 x 38 picture starts at the stepped 112 x 40 and, if nothing changes, is rasterised at
    // 97 x 38 in the next frame.
    bool steady = last.w == exactW && last.h == exactH;
    bool settled = steady && std::fabs(angle - last.angle) < 1e-6 && rgb == last.rgb;
    bool plain = std::fabs(angle) < 0.01 && rgb == 0xFFFFFF;
    last = {exactW, exactH, frame_, angle, rgb};
    int w = steady ? exactW : bucket(size.x * m.scaleX()), h = steady ? exactH : bucket(size.y * m.scaleY());
    std::string key = "s|" + def->name + "|" + std::to_string(w) + "x" + std::to_string(h);
    // drawSettled copies the whole picture, so partial fills keep to the cut or radial paths
    // below.
    bool whole = img.type != ImageType::Filled || img.fillAmount >= 1;
    if (settled && !plain && whole && drawSettled(*def, key, m, mn, size, tint)) return;
    tex = texture(key, [&] { return rasterizeSprite(*def, w, h).release(); });
    // A sprite that cannot be rasterised draws nothing. Going on with a null texture would paint a
    // plain rectangle, which is the look of an image without a sprite.
    if (!tex) return;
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
      // The rectangle and its texture range are cut on the same side, so the picture is revealed
      // and not squeezed: width 200 at 0.25 from the right draws the last 50 units with u from
      // 0.75 to 1.
      bool fromRight = img.fillOrigin == 1;
      Vec2 at = fromRight ? Vec2{mn.x + size.x - s.x, mn.y} : mn;
      drawTextured(tex, m, at, s, {fromRight ? 1 - f : 0, 0}, {fromRight ? 1 : f, 1}, tint);
      break;
    }
    case FillMethod::Vertical: {
      Vec2 s{size.x, size.y * f};
      // Texture v runs downwards from the picture's top, so a fill from the top takes v from 0 to
      // f and one from the bottom takes 1 - f to 1.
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
  // Alignment counts along rows of three from the top left: 5 is column 2, row 1, the middle
  // right.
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
    // Shrinks by 8 percent a step, 40 to 36.8 to 33.9, until the measured block fits, with one
    // pixel of slack in width. The minimum is accepted without measuring, so a text may still
    // overflow at that size.
    while (fontPx > minPx) {
      req.pixelSize = fontPx;
      TextSize ts = raster.measure(req);
      if (ts.h <= size.y * sy && ts.w <= size.x * sx + 1) break;
      fontPx = std::max(minPx, fontPx * 0.92f);
    }
  }
  req.pixelSize = std::round(fontPx);
  char key[128];
  // Opacity and the vertical position are left out, as they do not change the raster. The text
  // itself is appended outside the buffer, so its length is not bound by it.
  std::snprintf(key, sizeof key, "t|%g|%d|%d|%d|%02x%02x%02x|%g|", req.pixelSize, req.wrapWidthPx, req.bold, col,
                req.color.r8(), req.color.g8(), req.color.b8(), req.lineSpacing);
  Cached* c = texture(key + text.text, [&] { return raster.render(req).release(); });
  if (!c) return;
  // Dividing by the scale undoes the multiplication in drawTextured, so the block comes out at its
  // raster size and is copied without stretching.
  Vec2 blockSize{c->w / sx, c->h / sy};
  float x = col == 0 ? mn.x : col == 1 ? mn.x + (size.x - blockSize.x) * 0.5f : mn.x + size.x - blockSize.x;
  float y = row == 0 ? mn.y + size.y - blockSize.y : row == 1 ? mn.y + (size.y - blockSize.y) * 0.5f : mn.y;
  drawTextured(c, m, {x, y}, blockSize, {0, 0}, {1, 1}, SDL_Color{255, 255, 255, text.color.a8()});
}

// Reads the current render target, so it belongs after drawing and before presenting, since SDL
// does not keep the back buffer's content past a present. A failed read skips the save and leaves
// no file.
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
