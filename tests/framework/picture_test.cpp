/*
 * Tests Picture: each side must lie in 1–32767, a new picture is opaque white, and its mask is
 * made only on request. The RGBSurface clips reads and writes to the picture and keeps its pixels
 * alive after the picture is dropped. Graphics and the surface write to the same pixels, and
 * reconstructing a picture drops its mask. Pictures come from Picture::Make, and the tests read
 * Pixels() directly to see what each view changed.
 */
#include "framework/graphics/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/rgb_surface.h"
#include "framework/runtime/exceptions.h"

namespace {

// Extreme values probe bounds checks that could overflow.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(PictureTest, ConstructorRejectsSidesOutsideTheRange) {
  const struct {
    std::int32_t width, height;
  } cases[] = {{0, 1}, {1, 0}, {-1, 1}, {1, -1}, {32768, 1}, {1, 32768}, {kMin, 1}, {1, kMax}};
  for (const auto& c : cases) {
    try {
      fw::Picture::Make(c.width, c.height);
      ADD_FAILURE() << c.width << " x " << c.height << " was accepted";
    } catch (const fw::OutOfBoundsException& e) {
      EXPECT_STREQ(e.what(), "Width/Height needs to be in the range 1-32767")
          << c.width << " x " << c.height;
    }
  }
}

TEST(PictureTest, ExtremeSidesAreAcceptedAndANewPictureIsOpaqueWhite) {
  auto line = fw::Picture::Make(32767, 1);
  EXPECT_EQ(line->Width(), 32767);
  EXPECT_EQ(line->Height(), 1);
  auto column = fw::Picture::Make(1, 32767);
  EXPECT_EQ(column->Height(), 32767);

  auto picture = fw::Picture::Make(3, 2);
  // A 3 × 2 picture stores 3 × 2 = 6 colours in one flat list.
  ASSERT_EQ(picture->Pixels().pixels.size(), 6u);
  for (fw::Color c : picture->Pixels().pixels)
    EXPECT_EQ(c, fw::kWhite);
}

TEST(PictureTest, MaskIsMadeOnceOnRequestAndIsAllBlack) {
  auto picture = fw::Picture::Make(4, 3);
  // Mask(false) only returns an existing mask and never creates one.
  EXPECT_EQ(picture->Mask(false), nullptr);
  EXPECT_EQ(picture->ExistingMask(), nullptr);

  // Mask(true) creates an all-black mask the size of the picture on the first call.
  auto mask = picture->Mask(true);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->Width(), 4);
  EXPECT_EQ(mask->Height(), 3);
  for (fw::Color c : mask->Pixels().pixels)
    EXPECT_EQ(c, fw::kBlack);

  // The pixel written here is read back through a later Mask(true), which shows the same mask is
  // returned, not rebuilt.
  mask->RGBSurface()->Pixel(1, 1, fw::kWhite);
  EXPECT_EQ(picture->Mask(true), mask);
  EXPECT_EQ(picture->Mask(false), mask);
  EXPECT_EQ(picture->Mask(true)->RGBSurface()->Pixel(1, 1), fw::kWhite);
}

TEST(PictureTest, SurfaceReadsBlackAndIgnoresWritesOutsideThePicture) {
  auto picture = fw::Picture::Make(5, 4);
  auto surface = picture->RGBSurface();
  const struct {
    std::int32_t x, y;
  } outside[] = {{-1, 0},   {0, -1},   {5, 0},    {0, 4},    {5, 4},
                 {kMin, 0}, {0, kMin}, {kMax, 0}, {0, kMax}, {kMin, kMax}};
  for (const auto& p : outside) {
    EXPECT_EQ(surface->Pixel(p.x, p.y), 0x000000u) << p.x << ", " << p.y;
    surface->Pixel(p.x, p.y, 0x123456);
  }
  // The writes outside were dropped, so every pixel is still white.
  for (fw::Color c : picture->Pixels().pixels)
    EXPECT_EQ(c, fw::kWhite);

  // (4, 3) is the last pixel inside, so this write lands.
  surface->Pixel(4, 3, 0xABCDEF);
  EXPECT_EQ(surface->Pixel(4, 3), 0xABCDEFu);
  EXPECT_EQ(picture->Pixels().Row(3)[4], 0xABCDEFu);
}

TEST(PictureTest, SurfaceKeepsThePixelsAliveAfterThePictureIsDropped) {
  auto picture = fw::Picture::Make(2, 2);
  auto surface = picture->RGBSurface();
  surface->Pixel(1, 0, 0x010203);
  // The surface shares ownership of the pixels, so dropping the picture leaves them readable and
  // writable.
  picture.reset();
  EXPECT_EQ(surface->Pixel(1, 0), 0x010203u);
  surface->Pixel(0, 1, 0x0A0B0C);
  EXPECT_EQ(surface->Pixel(0, 1), 0x0A0B0Cu);
  EXPECT_EQ(surface->Width(), 2);
}

TEST(PictureTest, GraphicsAndSurfaceShareThePixels) {
  auto picture = fw::Picture::Make(4, 4);
  auto surface = picture->RGBSurface();
  auto graphics = picture->Graphics();
  EXPECT_EQ(graphics->Width(), 4);
  EXPECT_EQ(graphics->Height(), 4);

  auto red = fw::Picture::Make(2, 2);
  red->Pixels().Fill(0, 0, 2, 2, 0xFF0000);
  // The red 2 × 2 picture drawn at (1, 1) covers (1, 1) to (2, 2), leaving (3, 3) white.
  graphics->DrawPicture(red, 1, 1);
  EXPECT_EQ(surface->Pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(surface->Pixel(2, 2), 0xFF0000u);
  EXPECT_EQ(surface->Pixel(3, 3), fw::kWhite);

  // What the surface writes is what the next drawing of this picture copies.
  surface->Pixel(0, 0, 0x00FF00);
  auto target = fw::Picture::Make(4, 4);
  target->Graphics()->DrawPicture(picture, 0, 0);
  EXPECT_EQ(target->RGBSurface()->Pixel(0, 0), 0x00FF00u);
  // (2, 1) was inside the red square, so drawing the whole picture carries that red over too.
  EXPECT_EQ(target->RGBSurface()->Pixel(2, 1), 0xFF0000u);
}

TEST(PictureTest, ReconstructingDropsTheMaskAndUnsupportedDepthsRaise) {
  auto picture = fw::Picture::Make(2, 2);
  picture->Mask(true);
  // Reconstructing at 3 × 1 with depth 32 drops the mask, while a depth of 24 is refused with a
  // RuntimeException.
  picture->Constructor(3, 1, 32);
  EXPECT_EQ(picture->Mask(false), nullptr);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_THROW(fw::Picture::Make(2, 2, 24), fw::RuntimeException);
}

}  // namespace
