#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "landscapes.h"

namespace picturegen::testing {
namespace {

float largestChannelStep(Colour a, Colour b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// Near the camera each cell is a block tens of pixels wide: neighbours that differ much read as
// confetti, yet the country must not turn into one flat colour either.
TEST(AutumnColours, NearFieldVariesOverGrovesNotCells) {
  float steepestStep = 0.0F;
  float lowestGreen = 1.0F;
  float highestGreen = 0.0F;
  const auto at = [](int x, int y) {
    return autumnGround({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F, 46.0F, 0.0F,
                         0.03F, 0.0F, 0.8F});
  };
  for (int y = 600; y < 830; ++y) {
    for (int x = 380; x < 644; ++x) {
      const Colour here = at(x, y);
      steepestStep = std::max({steepestStep, largestChannelStep(here, at(x + 1, y)),
                               largestChannelStep(here, at(x, y + 1))});
      lowestGreen = std::min(lowestGreen, here.g);
      highestGreen = std::max(highestGreen, here.g);
    }
  }
  EXPECT_LT(steepestStep, 0.08F);
  EXPECT_GT(highestGreen - lowestGreen, 0.2F);
}

}  // namespace
}  // namespace picturegen::testing
