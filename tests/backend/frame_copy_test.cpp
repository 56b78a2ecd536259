#include "framework/backend/sdl/frame_copy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace fw::sdl {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A frame whose every pixel says where it is.
PixelBuffer NumberedFrame(int width, int height) {
  PixelBuffer frame(width, height, kBlack);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      frame.Row(y)[x] = RGB(10 * x, 10 * y, 200);
  }
  return frame;
}

std::uint32_t Pixel32(const SDL_Surface& surface, int x, int y) {
  std::uint32_t pixel;
  std::memcpy(&pixel, static_cast<const unsigned char*>(surface.pixels) + y * surface.pitch + x * 4,
              sizeof pixel);
  return pixel;
}

// Rows padded beyond the window's width, and a frame wider but shorter than the window: the two
// share their top-left corner, and nothing else of the surface is written.
TEST(FrameCopyTest, CopiesTheSharedCornerRowByRowAtTheSurfacesPitch) {
  constexpr int kWidth = 3, kHeight = 4, kPitch = (kWidth + 2) * 4;
  constexpr std::uint32_t kUntouched = 0xDEADBEEF;
  std::vector<std::uint32_t> pixels(kPitch / 4 * kHeight, kUntouched);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kPitch,
                                                        SDL_PIXELFORMAT_XRGB8888),
                     SDL_FreeSurface);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  const PixelBuffer frame = NumberedFrame(5, 2);

  ASSERT_TRUE(CopyFrame(frame, *surface));

  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kPitch / 4; ++x) {
      const bool shared = x < kWidth && y < frame.height;
      EXPECT_EQ(Pixel32(*surface, x, y), shared ? frame.Row(y)[x] : kUntouched)
          << "at " << x << ", " << y;
    }
  }
}

// A 16-bit screen's surface keeps the top 5, 6 and 5 bits of each channel.
TEST(FrameCopyTest, ConvertsToASurfaceOfAnotherKindOfPixel) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 16, SDL_PIXELFORMAT_RGB565),
                     SDL_FreeSurface);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  PixelBuffer frame(2, 1, kBlack);
  frame.Row(0)[0] = RGB(0xFF, 0x80, 0x08);
  frame.Row(0)[1] = RGB(0x07, 0x03, 0xFF);

  ASSERT_TRUE(CopyFrame(frame, *surface));

  const auto* row = static_cast<const std::uint16_t*>(surface->pixels);
  EXPECT_EQ(row[0], (0x1F << 11) | (0x20 << 5) | 0x01);
  EXPECT_EQ(row[1], 0x1F);
}

// Such a surface must not be put on the screen as if it held the frame.
TEST(FrameCopyTest, FailsWhereSdlCannotConvertToTheSurfacesPixels) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 8, SDL_PIXELFORMAT_INDEX8),
                     SDL_FreeSurface);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  SDL_ClearError();

  EXPECT_FALSE(CopyFrame(NumberedFrame(4, 4), *surface));
  EXPECT_STRNE(SDL_GetError(), "");
}

}  // namespace
}  // namespace fw::sdl
