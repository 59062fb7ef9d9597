#pragma once
// The named pictures scenes are built from, read from data/sprites.json:
//   { "sprites": { "sun": {"svg": "sprites/sun.svg", "size": [300, 300]},
//                  "panel": {"shape": "roundrect", "radius": 40, "fill": "#FFFFFF",
//                            "stroke": "#00000022", "strokeWidth": 4, "size": [800, 600]} } }
// Each sprite has exactly one source (svg, png, emoji or shape) and its native size in UI units.
#include <map>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/media/surface.h"

namespace engine {

struct SpriteDef {
  std::string name;
  enum class Kind { Svg, Png, Emoji, Shape } kind = Kind::Shape;
  std::string source;           // file path (absolute, resolved from the catalogue's folder), emoji text, or shape name
  float width = 0, height = 0;  // native size in UI units
  Color fill, stroke;           // shapes only; fill defaults to white, stroke to black
  float strokeWidth = 0;        // UI units, drawn inside the shape's edge
  float radius = 0;             // roundrect corners, UI units
};

class SpriteCatalog {
 public:
  // Reads one catalogue file; entries of later loads do not replace earlier ones (the first content folder wins).
  // Every problem is appended to errors as "file: sprite 'name': field: what is wrong" and the entry is skipped.
  // Returns false if the file had any problem (its valid entries are still added).
  bool load(const std::string& jsonPath, std::vector<std::string>& errors);
  const SpriteDef* find(const std::string& name) const;
  std::vector<std::string> names() const;  // sorted
  void clear();

 private:
  std::map<std::string, SpriteDef> sprites_;
};

// Draws a sprite at exactly pixelW x pixelH: SVG re-rasterised at that size, PNG scaled smoothly,
// emoji through the emoji font scaled to fit and centred, shapes drawn antialiased. A picture that
// cannot be decoded logs once and comes back as a magenta/grey checker. nullptr only for a size <= 0.
SurfacePtr rasterizeSprite(const SpriteDef& def, int pixelW, int pixelH);

}  // namespace engine
