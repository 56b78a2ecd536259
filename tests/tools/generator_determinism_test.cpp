/*
 * Runs each picture generator twice in one process and requires the encoded PNG bytes to match
 * exactly, so that any difference between the two runs, such as in how work is spread over
 * threads, shows up as a failure.
 */
#include <gtest/gtest.h>

#include "cockpit.h"
#include "landscapes.h"
#include "png_file.h"
#include "sky.h"

namespace picturegen::testing {
namespace {

TEST(GeneratorDeterminism, LandscapesComeOutByteForByteTheSameEachRun) {
  for (const LandscapeRecipe& recipe : landscapeRecipes()) {
    SCOPED_TRACE(recipe.colourFileName);
    const auto run = [&] {
      // A 96-cell map keeps the test quick, and both the height picture and the colour picture are
      // encoded.
      const LandscapePictures pictures = paintLandscape(recipe.makeTerrain(96), recipe.style);
      return std::pair{encodePng(pictures.heights), encodePng(pictures.colours)};
    };
    // Comparing the pairs checks the height and colour encodings in one assertion.
    EXPECT_EQ(run(), run());
  }
}

TEST(GeneratorDeterminism, SkyAndCockpitComeOutByteForByteTheSameEachRun) {
  EXPECT_EQ(encodePng(drawSky()), encodePng(drawSky()));
  const CockpitPictures first = drawCockpit();
  const CockpitPictures second = drawCockpit();
  EXPECT_EQ(encodePng(first.overlay), encodePng(second.overlay));
  EXPECT_EQ(encodePng(first.mask), encodePng(second.mask));
}

}  // namespace
}  // namespace picturegen::testing
