#pragma once
// Draws the live scenes with SDL_Renderer: images (with fill modes) and texts, in tree order,
// clipped by masks. Sprites and texts are rasterised at the size they are drawn and cached.
#include <SDL.h>

#include <functional>
#include <map>
#include <string>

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
  void drawFrame();
  // Copies what the output shows into a PNG file.
  bool saveScreenshot(const std::string& path);
  size_t cachedTextures() const { return cache_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long lastUsed = 0;
  };
  struct Quad {
    Vec2 corner[4];  // pixel positions of the local rectangle's lower-left, lower-right, upper-left, upper-right
  };
  void drawObject(GameObject& obj);
  void drawImage(const GameObject& obj, const Image& img, const Affine& toPixels);
  void drawText(const GameObject& obj, const Text& text, const Affine& toPixels);
  void drawTextured(SDL_Texture* tex, const Affine& toPixels, Vec2 mn, Vec2 size, Vec2 uvMin, Vec2 uvMax, SDL_Color tint);
  void drawRadial(SDL_Texture* tex, const Affine& toPixels, Vec2 mn, Vec2 size, const Image& img, SDL_Color tint);
  Cached* texture(const std::string& key, const std::function<struct SDL_Surface*()>& make);
  Affine worldToPixels() const;
  void trimCache();

  SDL_Renderer* sdl_;
  SDL_Rect viewport_{0, 0, 1080, 1920};
  Vec2 nudge_;
  long frame_ = 0;
  std::map<std::string, Cached> cache_;
  std::map<const Image*, std::pair<int, int>> lastDrawnSize_;
  SDL_Texture* white_ = nullptr;
};

}  // namespace engine
