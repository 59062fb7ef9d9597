/*
 * Checks blending, scaling and turning of pictures by reading single pixels back as 0xAARRGGBB.
 * Each test builds its surfaces in memory, applies one kind of operation and compares exact
 * values. Colours are straight, not multiplied by alpha, so a half-transparent edge must still
 * carry its full colour; the scaling and turning tests look for that in every visible pixel.
 */
#include "engine/media/surface.h"

#include <gtest/gtest.h>

#include "pixels.h"

using namespace media_test;

namespace {

engine::SurfacePtr filled(int w, int h, Uint32 argb) {
  engine::SurfacePtr s = engine::makeSurface(w, h);
  SDL_FillRect(s.get(), nullptr, argb);
  return s;
}

}  // namespace

TEST(Surface, BlendingOntoTransparencyKeepsTheColour) {
  engine::SurfacePtr canvas = engine::makeSurface(4, 4);
  engine::blendOver(canvas.get(), filled(2, 2, 0x80FF0000).get(), 1, 1);
  EXPECT_EQ(pixelAt(canvas.get(), 1, 1), 0x80FF0000u);
  EXPECT_EQ(pixelAt(canvas.get(), 0, 0), 0u);

  // Shifted by -3, only source pixel (3,3) lands on the canvas, at (0,0). Opacity 0.5 turns alpha
  // 255 into 127.5, rounded to 0x80, while blue stays 0xFF.
  engine::blendOver(canvas.get(), filled(4, 4, 0xFF0000FF).get(), -3, -3, 0.5f);  // clipped to one pixel
  Uint32 mixed = pixelAt(canvas.get(), 0, 0);
  EXPECT_EQ(mixed, 0x800000FFu);
  EXPECT_EQ(pixelAt(canvas.get(), 1, 1), 0x80FF0000u);
}

TEST(Surface, SmoothScalingHasNoDarkFringes) {
  engine::SurfacePtr square = engine::makeSurface(40, 40);
  SDL_Rect inner{10, 10, 20, 20};
  SDL_FillRect(square.get(), &inner, 0xFFFFFFFF);
  for (int side : {7, 40, 100}) {
    // The height differs from the width by 3, so a swap of the two would show.
    engine::SurfacePtr scaled = engine::scaleSmooth(square.get(), side, side + 3);
    ASSERT_EQ(scaled->w, side);
    ASSERT_EQ(scaled->h, side + 3);
    for (int y = 0; y < scaled->h; ++y)
      for (int x = 0; x < scaled->w; ++x) {
        Uint32 p = pixelAt(scaled.get(), x, y);
        if (alphaOf(p) == 0) continue;
        ASSERT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << side << " at " << x << "," << y;
      }
    EXPECT_EQ(pixelAt(scaled.get(), side / 2, (side + 3) / 2), 0xFFFFFFFFu);
  }
}

TEST(Surface, TurningClockwiseMovesTheTopRightCornerDownAndKeepsEdgesClean) {
  // A white picture with a red top-right corner, turned a quarter clockwise: the corner ends bottom right.
  engine::SurfacePtr card = filled(40, 20, 0xFFFFFFFF);
  SDL_Rect corner{30, 0, 10, 5};
  SDL_FillRect(card.get(), &corner, 0xFFFF0000);
  engine::SurfacePtr quarter = engine::turnSmooth(card.get(), 90);
  ASSERT_EQ(quarter->w, 20);
  ASSERT_EQ(quarter->h, 40);
  // A clockwise quarter sends (x,y) to (19-y,x), so the red patch at x 30-39, y 0-4 lands on x
  // 15-19, y 30-39.
  EXPECT_EQ(pixelAt(quarter.get(), 17, 35), 0xFFFF0000u);
  EXPECT_EQ(pixelAt(quarter.get(), 2, 2), 0xFFFFFFFFu);

  // Turned an eighth, the box grows to hold it, the corners of the box stay clear and no edge goes dark.
  engine::SurfacePtr eighth = engine::turnSmooth(filled(20, 20, 0xFFFFFFFF).get(), 45);
  // The diagonal is 20 times the square root of 2, 28.28, rounded up to 29.
  EXPECT_EQ(eighth->w, 29);
  EXPECT_EQ(pixelAt(eighth.get(), 0, 0), 0u);
  EXPECT_EQ(pixelAt(eighth.get(), 14, 14), 0xFFFFFFFFu);
  for (int y = 0; y < eighth->h; ++y)
    for (int x = 0; x < eighth->w; ++x) {
      Uint32 p = pixelAt(eighth.get(), x, y);
      if (p >> 24) EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
    }
}
