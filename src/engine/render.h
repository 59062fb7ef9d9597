#pragma once
// Draws the live scenes with SDL_Renderer: images (with fill modes) and texts, in tree order,
// clipped by masks. Sprites and texts are rasterised at the size they are drawn and cached.
// A frame is first laid out as a list of draw commands, so the window can tell whether it would show
// anything new before it spends the time to draw it.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;
class Image;
class Text;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The game's picture goes into this part of the output; the rest is filled as a frame.
  void setViewport(SDL_Rect viewport) { viewport_ = viewport; }
  void setNudge(Vec2 pixels) { nudge_ = pixels; }
  // Lays out and draws a frame.
  void drawFrame();
  // Lays out the frame the live scenes show now; true when it differs from the last one drawn.
  bool prepareFrame();
  // Draws the frame laid out last.
  void drawPrepared();
  // Copies what the output shows into a PNG file.
  bool saveScreenshot(const std::string& path);
  size_t cachedTextures() const { return cache_.size(); }
  size_t cachedTextureBytes() const { return cacheBytes_; }
  // Textures beyond this many bytes of pixels are released, least recently drawn first.
  static constexpr size_t kCacheBudgetBytes = 32u << 20;

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long lastUsed = 0;
    uint64_t id = 0;  // never reused, unlike the texture's address
    int opaqueFrom = 0, opaqueTo = 0;  // the rows [from, to) where every pixel is opaque
  };
  struct Command {
    enum Kind : uint8_t { Fill, Copy, Geometry, Clip, Unclip } kind = Fill;
    Cached* texture = nullptr;  // null: the plain white texture
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};  // Clip: the clip rectangle
    double angle = 0;
    bool mirrored = false;
    SDL_Color tint{255, 255, 255, 255};
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };
  struct Quad {
    Vec2 corner[4];  // pixel positions of the local rectangle's lower-left, lower-right, upper-left, upper-right
  };
  void drawObject(GameObject& obj);
  void drawImage(const GameObject& obj, const Image& img, const Affine& toPixels);
  void drawText(const GameObject& obj, const Text& text, const Affine& toPixels);
  void drawTextured(Cached* tex, const Affine& toPixels, Vec2 mn, Vec2 size, Vec2 uvMin, Vec2 uvMax, SDL_Color tint);
  bool drawSettled(const struct SpriteDef& def, const std::string& key, const Affine& toPixels, Vec2 mn, Vec2 size,
                   SDL_Color tint);
  void drawRadial(Cached* tex, const Affine& toPixels, Vec2 mn, Vec2 size, const Image& img, SDL_Color tint);
  void pushClip(SDL_Rect clip);
  void popClip();
  void addGeometry(Cached* tex, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  void execute(const Command& c);
  bool copyOpaqueRows(const Command& c);
  uint64_t fingerprint() const;
  Cached* texture(const std::string& key, const std::function<struct SDL_Surface*()>& make);
  Affine worldToPixels() const;
  void trimCache();
  std::map<std::string, Cached>::iterator release(std::map<std::string, Cached>::iterator it);
  static size_t bytesOf(const Cached& c) { return static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4; }

  SDL_Renderer* sdl_;
  SDL_Rect viewport_{0, 0, 1080, 1920};
  Vec2 nudge_;
  long frame_ = 0;
  uint64_t nextTextureId_ = 1;
  size_t cacheBytes_ = 0;
  std::map<std::string, Cached> cache_;
  struct DrawnSize {
    int w = 0, h = 0;
    long frame = 0;
    double angle = 0;
    Uint32 rgb = 0xFFFFFF;
  };
  std::map<const Image*, DrawnSize> lastDrawnSize_;
  SDL_Texture* white_ = nullptr;
  // The frame laid out last.
  SDL_Point output_{0, 0};
  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Rect> clips_;
  uint64_t drawnFingerprint_ = 0;
};

}  // namespace engine
