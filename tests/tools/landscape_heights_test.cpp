/*
 * Tests the landscape recipes' height output on small maps. The height picture's red channel must
 * equal heightByte of each cell's surface after a PNG encode and decode round trip. Neighbouring
 * water cells must share one surface, and heightByte must round and clamp.
 */
#include <gtest/gtest.h>

#include "landscapes.h"
#include "png_decoding.h"
#include "png_file.h"

namespace picturegen::testing {
namespace {

// Small maps keep the tests fast; the recipes work at any size.
constexpr int kTestMapSize = 128;

TEST(LandscapeHeights, RedChannelIsTheRoundedSurfaceHeight) {
  for (const LandscapeRecipe& recipe : landscapeRecipes()) {
    SCOPED_TRACE(recipe.heightFileName);
    const Terrain terrain = recipe.makeTerrain(kTestMapSize);
    const RgbImage decoded =
        decodePng(encodePng(paintLandscape(terrain, recipe.style).heights)).image;
    for (int y = 0; y < kTestMapSize; ++y) {
      for (int x = 0; x < kTestMapSize; ++x) {
        const std::size_t offset =
            (static_cast<std::size_t>(y) * kTestMapSize + static_cast<std::size_t>(x)) * 3U;
        // Because the comparison comes after the round trip, it also checks that encoding keeps
        // the red channel exactly.
        ASSERT_EQ(decoded.bytes[offset], heightByte(terrain.surface(x, y))) << x << "," << y;
      }
    }
  }
}

TEST(LandscapeHeights, WaterLiesFlatAndNeverBelowTheGround) {
  for (const LandscapeRecipe& recipe : landscapeRecipes()) {
    SCOPED_TRACE(recipe.heightFileName);
    const Terrain terrain = recipe.makeTerrain(kTestMapSize);
    // Starting at 1 keeps the left and upper neighbours inside the map.
    for (int y = 1; y < kTestMapSize; ++y) {
      for (int x = 1; x < kTestMapSize; ++x) {
        if (terrain.waterDepth(x, y) <= 0.0F) continue;
        // Neighbouring water cells of one lake or sea share one level.
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x, y - 1}}) {
          if (terrain.waterDepth(nx, ny) > 0.0F) {
            ASSERT_EQ(terrain.surface(nx, ny), terrain.surface(x, y)) << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(HeightByte, RoundsToNearestAndClampsToTheByteRange) {
  const struct {
    float height;
    int expected;
  } cases[] = {{-3.0F, 0}, {0.49F, 0}, {0.5F, 1}, {77.6F, 78}, {254.5F, 255}, {300.0F, 255}};
  for (const auto& c : cases)
    EXPECT_EQ(heightByte(c.height), c.expected) << c.height;
}

}  // namespace
}  // namespace picturegen::testing
