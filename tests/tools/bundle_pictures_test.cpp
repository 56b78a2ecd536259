/*
 * Checks the pictures that ship in the bundle's resources folder: their PNG header form and sizes,
 * the cockpit mask's hidden and open regions, the softness of the mask's edges, and, for each dry
 * landscape's height map, that the start area is low while the ground ahead is high. Every picture
 * is decoded to 8-bit RGB, and only the red byte is read as its value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "png_decoding.h"

namespace picturegen::testing {
namespace {

const std::filesystem::path kResources{ORVESSA_BUNDLE_RESOURCES_DIR};

DecodedPng loadBundlePicture(const std::string& name) {
  // decodePng expands every form to RGB8, so the header's form is checked through bitDepth and
  // colourType and not through the pixel buffer.
  return decodePng(readFileBytes(kResources / name));
}

std::uint8_t red(const RgbImage& image, int x, int y) {
  // Pixels are packed three bytes each, row after row, so the red byte of (x, y) sits at (y*width
  // + x)*3; for example, (2, 1) in a 4-wide image is byte 18.
  return image.bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                      static_cast<std::size_t>(x)) *
                     3U];
}

struct ExpectedPicture {
  const char* name;
  int width;
  int height;
};

TEST(BundlePictures, AreOpaqueEightBitRgbOfTheSizesTheRendererDraws) {
  const ExpectedPicture pictures[] = {
      {"C1D.png", 1024, 1024},    {"C1W.png", 1024, 1024},       {"C2D.png", 1024, 1024},
      {"C2W.png", 1024, 1024},    {"C3D.png", 1024, 1024},       {"C3W.png", 1024, 1024},
      {"C4D.png", 1024, 1024},    {"C4W.png", 1024, 1024},       {"Sky.png", 512, 256},
      {"Talvane.png", 1024, 768}, {"TalvaneMask.png", 1024, 768}};
  for (const ExpectedPicture& expected : pictures) {
    // One loop covers all eleven pictures, so the trace names the picture behind any failure.
    SCOPED_TRACE(expected.name);
    const DecodedPng picture = loadBundlePicture(expected.name);
    EXPECT_EQ(picture.image.width, expected.width);
    EXPECT_EQ(picture.image.height, expected.height);
    EXPECT_EQ(picture.bitDepth, 8);
    EXPECT_EQ(picture.colourType, 2);  // truecolour, no alpha
  }
}

TEST(BundlePictures, MaskHidesThePanelRowsAndOpensTheCentreOfTheView) {
  const RgbImage mask = loadBundlePicture("TalvaneMask.png").image;
  // Rows 512 to 767 are the panel, and red 0 there means the view is fully hidden.
  for (int y = 512; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x)
      ASSERT_EQ(red(mask, x, y), 0) << x << "," << y;
  }
  // A central block, rows 150 to 419 and columns 300 to 723, must be fully open, with red at 255.
  for (int y = 150; y < 420; ++y) {
    for (int x = 300; x < 724; ++x)
      ASSERT_EQ(red(mask, x, y), 255) << x << "," << y;
  }
}

TEST(BundlePictures, MaskEdgesAreAntiAliased) {
  const RgbImage mask = loadBundlePicture("TalvaneMask.png").image;
  // Counts every byte in all three channels that is neither 0 nor 255; more than 1000 such partial
  // values shows that the edges are blended rather than hard.
  const auto greys = std::count_if(mask.bytes.begin(), mask.bytes.end(),
                                   [](std::uint8_t v) { return v != 0 && v != 255; });
  EXPECT_GT(greys, 1000);
}

// The first view must be open, with high ground rising above the horizon further ahead.
TEST(BundlePictures, StartViewIsOpenWithHighGroundAhead) {
  const struct {
    const char* name;
    int highestAhead;
  } landscapes[] = {{"C1D.png", 200}, {"C2D.png", 100}, {"C3D.png", 100}, {"C4D.png", 100}};
  for (const auto& landscape : landscapes) {
    SCOPED_TRACE(landscape.name);
    const RgbImage heights = loadBundlePicture(landscape.name).image;
    int highestNearStart = 0;
    int highestAhead = 0;
    for (int y = 380; y < 860; ++y) {
      for (int x = 300; x < 724; ++x) {
        const int dx = x - 512;
        const int dy = y - 800;
        // Cells within 60 of (512, 800) count as near the start; for example, (512, 745) is 55
        // away and counts.
        if (dx * dx + dy * dy <= 60 * 60)
          highestNearStart = std::max<int>(highestNearStart, red(heights, x, y));
        // Rows above 700, inside the same column band, count as ahead, and the tallest of them
        // must reach each landscape's own threshold.
        if (y < 700) highestAhead = std::max<int>(highestAhead, red(heights, x, y));
      }
    }
    // Everything near the start must stay below 55 so that the first view is open.
    EXPECT_LT(highestNearStart, 55);
    EXPECT_GE(highestAhead, landscape.highestAhead);
  }
}

}  // namespace
}  // namespace picturegen::testing
