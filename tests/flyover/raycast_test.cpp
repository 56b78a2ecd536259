#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "framework/runtime/exceptions.h"
#include "tests/flyover/flyover_fixture.h"

namespace testing_support {
namespace {

constexpr fw::Color kSky = 0xABCDEF;

// A flat landscape of height 0 whose cell (x, y) has a colour that names it.
fw::Color CellColour(std::int32_t x, std::int32_t y) {
  return static_cast<fw::Color>(((x & 0x3FF) << 10) | (y & 0x3FF));
}

class RaycastTest : public FlyoverTest {
 protected:
  void SetUp() override {
    FlyoverTest::SetUp();
    MakeRenderTarget(kSky);
    colours = fw::Picture::Make(1024, 1024);
    for (std::int32_t y = 0; y < 1024; ++y) {
      for (std::int32_t x = 0; x < 1024; ++x)
        colours->Pixels().Row(y)[x] = CellColour(x, y);
    }
    window->VoxelMapRGB = colours->RGBSurface();
    window->hp = -50;
    window->vp = -100;
  }

  fw::Color At(std::int32_t column, std::int32_t row) const {
    return window->mBuildBufferRGB->Pixel(column, row);
  }

  // The ray that the frame casts for `column` from the start camera with heading 0.
  void CastStartColumn(std::int32_t column) {
    const double d = (column - 256.0) * 1.5;
    window->Raycast(column, 512.0, 800.0, d + 512.0, -400.0 + 800.0,
                    -400.0 / std::sqrt(d * d + 400.0 * 400.0));
  }

  // Where sample `n` of that ray falls, by the same repeated addition as the march.
  static std::pair<std::int32_t, std::int32_t> SampleCell(std::int32_t column, int n) {
    const double d = (column - 256.0) * 1.5;
    const double length = std::sqrt(d * d + 400.0 * 400.0);
    double x = 512.0, y = 800.0;
    for (int i = 0; i < n; ++i) {
      x += d / length;
      y += -400.0 / length;
    }
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  }

  std::shared_ptr<fw::Picture> colours;
};

// A tall cell at the last sample shows at the top of the column; one a step further never does.
TEST_F(RaycastTest, StepsPerColumnFromTheStartCamera) {
  const struct {
    std::int32_t column;
    int steps;
  } cases[] = {{0, 535}, {255, 381}, {256, 380}, {257, 381}, {511, 534}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    const auto [lastX, lastY] = SampleCell(c.column, c.steps);
    (*window->VoxelHeight)(lastX, lastY) = 255;
    CastStartColumn(c.column);
    EXPECT_EQ(At(c.column, 60), CellColour(lastX, lastY));
    (*window->VoxelHeight)(lastX, lastY) = 0;

    const auto [nextX, nextY] = SampleCell(c.column, c.steps + 1);
    ASSERT_NE(std::make_pair(nextX, nextY), std::make_pair(lastX, lastY));
    (*window->VoxelHeight)(nextX, nextY) = 255;
    MakeRenderTarget(kSky);
    CastStartColumn(c.column);
    EXPECT_EQ(At(c.column, 60), kSky);
    (*window->VoxelHeight)(nextX, nextY) = 0;
  }
}

// On the centre column the depth is the step: height 0 projects onto row 256 at step 50 (nothing
// painted), 252 at step 51, 250 at step 52, 230 at step 60, and the sky stays above the horizon.
TEST_F(RaycastTest, FlatGroundBandsOnTheCentreColumn) {
  CastStartColumn(256);
  EXPECT_EQ(At(256, 255), CellColour(512, 749));
  EXPECT_EQ(At(256, 252), CellColour(512, 749));
  EXPECT_EQ(At(256, 251), CellColour(512, 748));
  EXPECT_EQ(At(256, 250), CellColour(512, 748));
  EXPECT_EQ(At(256, 230), CellColour(512, 740));
  EXPECT_EQ(At(256, 100), kSky);
  EXPECT_EQ(At(255, 255), kSky) << "only its own column is painted";
}

// The first sample inside the map is step 100 from a camera off the map: depth counts from the
// camera, so it projects onto row 178 and paints from there to the bottom.
TEST_F(RaycastTest, CameraOffTheMapCountsDepthFromTheCamera) {
  window->Raycast(256, 512.0, 1123.5, 512.0, 723.5, -1.0);
  EXPECT_EQ(At(256, 177), CellColour(512, 1022));
  EXPECT_EQ(At(256, 178), CellColour(512, 1023));
  EXPECT_EQ(At(256, 255), CellColour(512, 1023));
}

TEST_F(RaycastTest, SamplesOnTheMapsEdgesAreSkipped) {
  // Along x = 0 every sample is on the edge: nothing is read (the array would refuse x = -1 and
  // x = 1024 alike) and nothing is painted.
  window->Raycast(10, 0.0, 900.0, 0.0, 500.0, -1.0);
  EXPECT_EQ(At(10, 255), kSky);
  // From y = 1025 the first sample lies on y = 1024 and is skipped; the next is cell y = 1023.
  (*window->VoxelHeight)(512, 1023) = 255;
  window->Raycast(11, 512.5, 1025.0, 512.5, 625.0, -1.0);
  EXPECT_EQ(At(11, 255), CellColour(512, 1023));
}

TEST_F(RaycastTest, ASampleOnTheLimitRowIsHidden) {
  // Steps 99 and 100 both project onto row 178: the first paints it, the second is hidden.
  CastStartColumn(256);
  EXPECT_EQ(At(256, 178), CellColour(512, 701));
}

TEST_F(RaycastTest, ATallNearCellClampsToRowZeroAndHidesEverythingBehind) {
  (*window->VoxelHeight)(512, 799) = 128;  // step 1 projects onto row -4900
  (*window->VoxelHeight)(512, 700) = 255;
  CastStartColumn(256);
  for (std::int32_t row = 0; row < 256; ++row)
    ASSERT_EQ(At(256, row), CellColour(512, 799));
}

TEST_F(RaycastTest, ShortRaysPaintNothing) {
  (*window->VoxelHeight)(512, 799) = 255;
  window->Raycast(0, 512.0, 800.0, 512.0, 780.0, -1.0);  // length 20
  window->Raycast(1, 512.0, 800.0, 512.0, 800.0, -1.0);  // length 0
  EXPECT_EQ(At(0, 255), kSky);
  EXPECT_EQ(At(1, 255), kSky);
  window->Raycast(2, 512.0, 800.0, 512.0, 779.5, -1.0);  // length 20.5: one step
  EXPECT_EQ(At(2, 0), CellColour(512, 799));
}

// Whatever the ground, a column is painted as one run from some row to the bottom, over the sky.
TEST_F(RaycastTest, AColumnIsPaintedBottomUpWithoutGaps) {
  std::mt19937 random(7);
  for (std::int32_t x = 0; x < 1024; ++x) {
    for (std::int32_t y = 0; y < 1024; ++y) {
      (*window->VoxelHeight)(x, y) = static_cast<std::int32_t>(random() % 256);
    }
  }
  for (std::int32_t column = 0; column < 512; column += 37) {
    CastStartColumn(column);
    std::int32_t top = 256;
    while (top > 0 && At(column, top - 1) != kSky)
      --top;
    for (std::int32_t row = 0; row < top; ++row)
      ASSERT_EQ(At(column, row), kSky);
  }
}

TEST_F(RaycastTest, NilMembersFailAtTheirStep) {
  auto heights = window->VoxelHeight;
  window->VoxelHeight.reset();
  EXPECT_THROW(CastStartColumn(256), fw::NilObjectException);
  EXPECT_EQ(At(256, 255), kSky);

  window->VoxelHeight = heights;
  window->VoxelMapRGB.reset();
  EXPECT_THROW(CastStartColumn(256), fw::NilObjectException);
  EXPECT_EQ(At(256, 255), kSky);

  window->VoxelMapRGB = colours->RGBSurface();
  auto target = window->mBuildBufferRGB;
  window->mBuildBufferRGB.reset();
  EXPECT_THROW(CastStartColumn(256), fw::NilObjectException);
  // With the heights pushed below the bottom edge nothing would be painted, so nothing fails.
  window->hp = 100000;
  EXPECT_NO_THROW(CastStartColumn(256));
}

// Extreme values never hang and never write outside the cast column. Most of them paint
// nothing. The rest reach the first sample, cell (512, 799), with a row so far above the top
// (or NaN, which counts as 0) that it clamps to row 0: that cell's colour takes the whole column.
TEST_F(RaycastTest, ExtremeInputsAreSafe) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  const std::int32_t least = std::numeric_limits<std::int32_t>::min();
  // The rows from `top` to the bottom of the cast column, all in one colour.
  struct Band {
    std::int32_t top;
    fw::Color colour;
  };
  const std::optional<Band> paintsNothing;
  const Band wholeColumnFirstCell{0, CellColour(512, 799)};
  const struct {
    const char* name;
    std::int32_t hp, vp, column;
    double startX, startY, targetX, targetY, cosFactor;
    std::optional<Band> painted;
  } cases[] = {
      {"highest camera, lowest view", most, least, 256, 512.0, 800.0, 512.0, 400.0, -1.0,
       wholeColumnFirstCell},
      {"lowest camera, highest view", least, most, 256, 512.0, 800.0, 512.0, 400.0, -1.0,
       wholeColumnFirstCell},
      {"depth 0", -50, -100, 3, 512.0, 800.0, 512.0, 400.0, 0.0, paintsNothing},
      {"NaN depth", -50, -100, 3, 512.0, 800.0, 512.0, 400.0, nan, wholeColumnFirstCell},
      {"huge positions", -50, -100, 4, 1e300, 1e300, -1e300, -1e300, -1.0, paintsNothing},
      {"NaN start", -50, -100, 5, nan, 800.0, 512.0, 400.0, -1.0, paintsNothing},
      {"infinite target", -50, -100, 6, 512.0, 800.0, inf, 400.0, -1.0, paintsNothing},
      {"leaves the map at once", -50, -100, 7, -5e9, 500.0, -1e10, 500.0, -1.0, paintsNothing},
      {"column left of the target", -50, -100, -1, 512.0, 800.0, 512.0, 400.0, -1.0, paintsNothing},
      {"column right of the target", -50, -100, 600, 512.0, 800.0, 512.0, 400.0, -1.0,
       paintsNothing},
  };
  // Every pixel of the render target has a colour of its own, none of them a map colour.
  auto before = [](std::int32_t column, std::int32_t row) {
    return static_cast<fw::Color>(0xE00000 | (row << 9) | column);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::int32_t row = 0; row < 256; ++row) {
      for (std::int32_t column = 0; column < 512; ++column)
        window->mBuildBufferRGB->Pixel(column, row, before(column, row));
    }
    window->hp = c.hp;
    window->vp = c.vp;
    window->Raycast(c.column, c.startX, c.startY, c.targetX, c.targetY, c.cosFactor);
    auto expected = [&](std::int32_t column, std::int32_t row) {
      const bool inBand = c.painted && column == c.column && row >= c.painted->top;
      return inBand ? c.painted->colour : before(column, row);
    };
    std::string firstDifference;
    for (std::int32_t row = 0; row < 256 && firstDifference.empty(); ++row) {
      for (std::int32_t column = 0; column < 512 && firstDifference.empty(); ++column) {
        if (At(column, row) != expected(column, row)) {
          std::ostringstream difference;
          difference << "(" << column << ", " << row << ") is " << std::hex << At(column, row)
                     << ", not " << expected(column, row);
          firstDifference = difference.str();
        }
      }
    }
    EXPECT_EQ(firstDifference, "");
  }
}

}  // namespace
}  // namespace testing_support
