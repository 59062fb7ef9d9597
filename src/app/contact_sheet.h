#pragma once
#include <string>

#include "engine/media/surface.h"

namespace engine {
class App;
}

namespace app {

// A grid of labelled thumbnails of game frames, saved as one PNG (the contact sheet and the filmstrip).
class ThumbnailSheet {
 public:
  ThumbnailSheet(int count, int columns, int thumbW, int thumbH);
  // Shrinks a frame into cell `index` and writes the label under it.
  void place(int index, const SDL_Surface* frame, const std::string& label);
  // Says why on stderr and returns false when the file cannot be written.
  bool save(const std::string& path) const;

 private:
  int columns_, thumbW_, thumbH_;
  engine::SurfacePtr sheet_;
};

// Starts the game on a scratch data folder with the rating offer switched off, so every level stays in view.
void startForPictures(engine::App& app);

// Renders levels first..last after a second of play each, as numbered thumbnails on one PNG.
int drawContactSheet(engine::App& app, int first, int last, const std::string& out);

}  // namespace app
