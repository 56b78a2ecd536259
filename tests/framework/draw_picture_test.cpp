/*
 * Tests Graphics::DrawPicture and the blitter beneath it. Most cases draw a numbered source into a
 * target filled with a background colour. Every target pixel is then compared against a
 * nearest-neighbour model worked from the target's side, so clipping, overflowing sizes and empty
 * sizes are all judged by one rule. Further tests cover natural size, a context over part of a
 * buffer, a null picture and masks. A parameterized suite checks that BlitFast writes exactly what
 * BlitGeneral writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "framework/graphics/blit.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/picture.h"
#include "framework/graphics/rgb_surface.h"
#include "framework/runtime/exceptions.h"

namespace {

// Passing this for a size makes DrawPicture take that size from the picture itself.
constexpr std::int32_t kNatural = fw::Graphics::kNaturalSize;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// Its red of 0x10 differs from every numbered source pixel, whose red is at least 0x80, so
// untouched pixels are easy to tell apart.
constexpr fw::Color kBackground = 0x102030;

// Every source pixel told apart from the others and from the background.
std::shared_ptr<fw::Picture> NumberedPicture(std::int32_t width, std::int32_t height) {
  auto picture = fw::Picture::Make(width, height);
  auto surface = picture->RGBSurface();
  // Red counts x up from 0x80 and blue counts y up from 0x10, with green fixed, so every pixel of
  // the small pictures used here is distinct.
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x)
      surface->Pixel(x, y,
                     fw::RGB(0x80 + static_cast<std::uint32_t>(x), 0x40,
                             0x10 + static_cast<std::uint32_t>(y)));
  }
  return picture;
}

std::shared_ptr<fw::Picture> Target(std::int32_t width, std::int32_t height) {
  auto target = fw::Picture::Make(width, height);
  target->Pixels().Fill(0, 0, width, height, kBackground);
  return target;
}

// The arguments of one DrawPicture call: destination origin and size, then source origin and size,
// all in pixels.
struct Draw {
  std::int32_t x, y, destWidth, destHeight, sourceX, sourceY, sourceWidth, sourceHeight;
};

std::string Describe(const Draw& d) {
  std::ostringstream out;
  out << "at (" << d.x << ", " << d.y << ") size " << d.destWidth << " x " << d.destHeight
      << " from (" << d.sourceX << ", " << d.sourceY << ") size " << d.sourceWidth << " x "
      << d.sourceHeight;
  return out.str();
}

// Nearest-neighbour scaling told pixel by pixel from the target's side: target pixel (tx, ty)
// shows source pixel (sourceX + d * sourceWidth / destWidth, ...) for d = tx - x, when both d and
// that source pixel lie inside; otherwise the background stays.
fw::Color Expected(const fw::Picture& source, const Draw& d, std::int64_t tx, std::int64_t ty) {
  // 64-bit arithmetic keeps positions at the Int32 limits and products such as dx * sourceWidth
  // from overflowing. With sourceWidth kMax and dx up to 7, that product exceeds Int32.
  const std::int64_t dx = tx - d.x, dy = ty - d.y;
  // This also covers empty and negative sizes: with destWidth 0 or destHeight -3 no offset passes,
  // so the target stays background.
  if (dx < 0 || dy < 0 || dx >= d.destWidth || dy >= d.destHeight) return kBackground;
  // With the non-negative sizes used here the division floors. For example, destWidth 10 over
  // sourceWidth 5 maps dx 0 and 1 to sourceX, and dx 2 and 3 to sourceX + 1.
  const std::int64_t sx = d.sourceX + dx * d.sourceWidth / d.destWidth;
  const std::int64_t sy = d.sourceY + dy * d.sourceHeight / d.destHeight;
  // A destination pixel whose source pixel lies outside the picture keeps the background.
  if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) return kBackground;
  return source.Pixels().Row(static_cast<std::int32_t>(sy))[sx];
}

// ASSERT stops at the first wrong pixel, so one bad draw gives one message rather than one per
// pixel.
void ExpectDrawn(fw::Picture& target, const fw::Picture& source, const Draw& d) {
  for (std::int32_t y = 0; y < target.Height(); ++y) {
    for (std::int32_t x = 0; x < target.Width(); ++x) {
      ASSERT_EQ(target.Pixels().Row(y)[x], Expected(source, d, x, y))
          << "pixel (" << x << ", " << y << ") after drawing " << Describe(d);
    }
  }
}

// Each drawing of a 5 × 4 picture into a fresh 8 × 6 target gives the model's pixels.
template <std::size_t N>
void ExpectEachDrawnAsModelled(const Draw (&draws)[N]) {
  auto source = NumberedPicture(5, 4);
  for (const Draw& d : draws) {
    // A fresh target for each draw keeps the cases independent of one another.
    auto target = Target(8, 6);
    target->Graphics()->DrawPicture(source, d.x, d.y, d.destWidth, d.destHeight, d.sourceX,
                                    d.sourceY, d.sourceWidth, d.sourceHeight);
    ExpectDrawn(*target, *source, d);
  }
}

TEST(DrawPictureTest, NaturalSizeTakesTheSizesFromThePicture) {
  auto source = NumberedPicture(3, 2);
  auto target = Target(8, 6);
  // With all four sizes natural, the 3 x 2 picture lands unscaled at (2, 1).
  target->Graphics()->DrawPicture(source, 2, 1, kNatural, kNatural, 0, 0, kNatural, kNatural);
  ExpectDrawn(*target, *source, {2, 1, 3, 2, 0, 0, 3, 2});
}

TEST(DrawPictureTest, DoubleSizeTurnsEachPixelIntoATwoByTwoSquare) {
  auto source = NumberedPicture(3, 2);
  auto target = Target(9, 7);
  // This shorter form takes a destination size and the whole source. Here 6 x 4 over 3 x 2 makes
  // source pixel (sx, sy) fill target pixels 1 + 2sx to 2 + 2sx across and 2 + 2sy to 3 + 2sy
  // down.
  target->Graphics()->DrawPicture(source, 1, 2, 6, 4);
  auto surface = target->RGBSurface();
  for (std::int32_t sy = 0; sy < 2; ++sy) {
    for (std::int32_t sx = 0; sx < 3; ++sx) {
      const fw::Color c = source->RGBSurface()->Pixel(sx, sy);
      // k walks the four pixels of each square: k % 2 picks the column and k / 2 the row.
      for (std::int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(surface->Pixel(1 + 2 * sx + k % 2, 2 + 2 * sy + k / 2), c) << sx << ", " << sy;
    }
  }
  ExpectDrawn(*target, *source, {1, 2, 6, 4, 0, 0, 3, 2});
}

TEST(DrawPictureTest, ClipsAtEveryEdgeAndDrawsNothingFarOutside) {
  const Draw draws[] = {
      {-2, 1, 5, 4, 0, 0, 5, 4},             // left
      {1, -3, 5, 4, 0, 0, 5, 4},             // top
      {5, 1, 5, 4, 0, 0, 5, 4},              // right
      {1, 4, 5, 4, 0, 0, 5, 4},              // bottom
      {-3, -3, 14, 12, 0, 0, 5, 4},          // every edge at once, enlarged
      {-1, -1, 10, 8, 0, 0, 5, 4},           // doubled, from an odd offset
      {7, 5, 10, 8, 0, 0, 5, 4},             // doubled, one pixel left in the corner
      {8, 0, 5, 4, 0, 0, 5, 4},              // just past the right
      {0, -4, 5, 4, 0, 0, 5, 4},             // just above
      {kMax, kMax, 5, 4, 0, 0, 5, 4},        // far outside
      {kMin, kMin, 5, 4, 0, 0, 5, 4},        // far outside the other way
      {kMax - 1, 0, kMax, 4, 0, 0, 5, 4},    // a width that overflows Int32 when added
      {kMin, kMin, kMax, kMax, 0, 0, 5, 4},  // huge, reaching across the target
      {0, 0, 0, 4, 0, 0, 5, 4},              // nothing to draw
      {0, 0, 5, -3, 0, 0, 5, 4},             // negative size
  };
  ExpectEachDrawnAsModelled(draws);
}

TEST(DrawPictureTest, DrawsOnlyThePartOfTheSourceAreaInsideThePicture) {
  // Source rectangles lying partly or wholly outside the picture, one of them with a far edge
  // beyond Int32. The model draws only what maps onto real source pixels.
  const Draw draws[] = {
      {1, 1, 3, 2, 1, 1, 3, 2},          // a sub-rectangle
      {1, 1, 4, 3, -2, -1, 4, 3},        // reaching before the top left
      {0, 0, 5, 4, 3, 2, 5, 4},          // reaching past the bottom right
      {0, 0, 8, 6, -1, -1, 4, 3},        // doubled, reaching before the top left
      {0, 0, 6, 4, 4, 3, 3, 2},          // doubled, mostly outside
      {0, 0, 5, 4, 5, 0, 5, 4},          // wholly past the right
      {0, 0, 5, 4, kMin, kMin, 5, 4},    // wholly before the top left, far away
      {0, 0, 5, 4, kMax, 0, 5, 4},       // wholly past the right, far away
      {0, 0, 7, 5, -3, -3, kMax, kMax},  // a source area larger than Int32 can add
  };
  ExpectEachDrawnAsModelled(draws);
}

TEST(DrawPictureTest, AContextOverPartOfATargetOffsetsAndClipsToItsArea) {
  auto source = NumberedPicture(5, 4);
  auto screen = std::make_shared<fw::PixelBuffer>(8, 6, kBackground);
  // The context's area starts at (2, 1) and is 3 x 3. Drawing at (-1, -1) puts source pixel (1, 1)
  // at buffer (2, 1), and nothing outside the area changes.
  fw::Graphics graphics(screen, 2, 1, 3, 3);
  graphics.DrawPicture(source, -1, -1);
  for (std::int32_t y = 0; y < 6; ++y) {
    for (std::int32_t x = 0; x < 8; ++x) {
      const bool inArea = x >= 2 && x < 5 && y >= 1 && y < 4;
      const fw::Color expected =
          inArea ? source->RGBSurface()->Pixel(x - 2 + 1, y - 1 + 1) : kBackground;
      EXPECT_EQ(screen->Row(y)[x], expected) << x << ", " << y;
    }
  }
  // An area hanging off the target is clipped by the target as well.
  fw::Graphics overhanging(screen, 6, 4, kMax, kMax);
  overhanging.DrawPicture(source, 0, 0, 100, 100);
  EXPECT_EQ(screen->Row(5)[7], source->RGBSurface()->Pixel(0, 0));
}

TEST(DrawPictureTest, NilPictureRaises) {
  auto target = Target(2, 2);
  EXPECT_THROW(target->Graphics()->DrawPicture(nullptr, 0, 0), fw::NilObjectException);
}

// The mask works channel by channel: 0 shows the source, 255 keeps the target, and values in
// between blend by mask / 255 with rounding. For mask 128, red is 200 + (30 - 200) * 128 / 255,
// about 114.7, so 115; green comes to 80 and blue to 70.
TEST(DrawPictureTest, MaskShowsKeepsOrBlendsEachChannel) {
  const fw::Color source = fw::RGB(200, 100, 50);
  const fw::Color target = fw::RGB(30, 60, 90);
  const struct {
    fw::Color mask, expected;
  } cases[] = {
      {fw::kBlack, source},
      {fw::kWhite, target},
      {fw::RGB(128, 128, 128), fw::RGB(115, 80, 70)},
      {fw::RGB(0, 255, 128), fw::RGB(200, 60, 70)},
      {fw::RGB(1, 254, 64), fw::RGB(199, 60, 60)},
  };
  // At natural size only pixel (0, 0) is drawn and (1, 1) keeps the target. Doubled to 2 x 2, (1,
  // 1) is blended exactly like (0, 0).
  for (bool doubled : {false, true}) {
    for (const auto& c : cases) {
      auto picture = fw::Picture::Make(1, 1);
      picture->RGBSurface()->Pixel(0, 0, source);
      picture->Mask(true)->RGBSurface()->Pixel(0, 0, c.mask);
      auto canvas = fw::Picture::Make(2, 2);
      canvas->Pixels().Fill(0, 0, 2, 2, target);
      canvas->Graphics()->DrawPicture(picture, 0, 0, doubled ? 2 : kNatural,
                                      doubled ? 2 : kNatural);
      auto surface = canvas->RGBSurface();
      EXPECT_EQ(surface->Pixel(0, 0), c.expected) << std::hex << "mask " << c.mask;
      EXPECT_EQ(surface->Pixel(1, 1), doubled ? c.expected : target) << std::hex << c.mask;
    }
  }
}

// ---- The fast paths against the general rule ----

std::shared_ptr<fw::PixelBuffer> RandomBuffer(std::mt19937& random, std::int32_t width,
                                              std::int32_t height, bool maskLike) {
  auto buffer = std::make_shared<fw::PixelBuffer>(width, height, 0);
  for (fw::Color& c : buffer->pixels) {
    // Only the low 24 bits hold colour, so the top byte stays zero.
    c = random() & 0xFFFFFFu;
    // Masks are mostly black or white, as real ones are, so every branch of the rule is taken.
    if (maskLike && random() % 3 == 0) c = fw::kBlack;
    if (maskLike && random() % 3 == 0) c = fw::kWhite;
  }
  return buffer;
}

// One blit with an explicit clip rectangle. The full-target cases clip to 0, 0, 40, 30, the
// target's own size.
struct FastCase {
  const char* name;
  bool masked;
  std::int64_t x, y;
  std::int32_t destWidth, destHeight, sourceX, sourceY, sourceWidth, sourceHeight;
  std::int64_t clipLeft, clipTop, clipRight, clipBottom;
};

class BlitFastTest : public ::testing::TestWithParam<FastCase> {};

TEST_P(BlitFastTest, GivesThePixelsOfTheGeneralPath) {
  const FastCase& c = GetParam();
  // The fixed seed gives each case the same source, mask and target on every run.
  std::mt19937 random(12345);
  auto source = RandomBuffer(random, 23, 17, false);
  auto mask = RandomBuffer(random, 23, 17, true);
  auto fast = RandomBuffer(random, 40, 30, false);
  // A copy, so the general path draws onto an identical starting image.
  fw::PixelBuffer general = *fast;

  fw::Blit blit;
  blit.source = source.get();
  blit.mask = c.masked ? mask.get() : nullptr;
  blit.x = c.x;
  blit.y = c.y;
  blit.destWidth = c.destWidth;
  blit.destHeight = c.destHeight;
  blit.sourceX = c.sourceX;
  blit.sourceY = c.sourceY;
  blit.sourceWidth = c.sourceWidth;
  blit.sourceHeight = c.sourceHeight;
  blit.clipLeft = c.clipLeft;
  blit.clipTop = c.clipTop;
  blit.clipRight = c.clipRight;
  blit.clipBottom = c.clipBottom;
  // Kept so the test can confirm the case drew something. A case that drew nothing would pass the
  // pixel comparison trivially.
  const fw::PixelBuffer before = *fast;
  fw::BlitFast(*fast, blit);
  fw::BlitGeneral(general, blit);
  for (std::int32_t y = 0; y < 30; ++y) {
    for (std::int32_t x = 0; x < 40; ++x)
      ASSERT_EQ(fast->Row(y)[x], general.Row(y)[x]) << "pixel (" << x << ", " << y << ")";
  }
  EXPECT_NE(general.pixels, before.pixels) << "the case draws nothing, so it shows nothing";
}

// The cases cover natural, doubled, tripled, shrunk and stretched scales, masked or not, with odd
// offsets, clipping and source areas partly outside. The final lambda names each instance after
// its `name`.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitFastTest,
    ::testing::Values(
        FastCase{"Natural", false, 3, 2, 23, 17, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"NaturalMasked", true, 3, 2, 23, 17, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"Doubled", false, 0, 0, 46, 34, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"DoubledMasked", true, 1, 1, 46, 34, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"DoubledFromOddOffset", false, -3, -5, 46, 34, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"DoubledClippedToOddRows", false, 2, 2, 46, 34, 0, 0, 23, 17, 5, 7, 31, 22},
        FastCase{"DoubledSubRectangle", false, 4, 3, 14, 10, 5, 6, 7, 5, 0, 0, 40, 30},
        FastCase{"DoubledPartlyOutsideSource", false, 0, 0, 20, 16, 18, -3, 10, 8, 0, 0, 40, 30},
        FastCase{"NaturalClippedAtEveryEdge", false, -5, -4, 60, 50, 0, 0, 60, 50, 0, 0, 40, 30},
        FastCase{"NaturalMaskedClipped", true, 30, 20, 23, 17, 0, 0, 23, 17, 2, 3, 35, 25},
        FastCase{"NaturalSubRectangle", false, 10, 10, 6, 4, 7, 9, 6, 4, 0, 0, 40, 30},
        FastCase{"NaturalMaskedSubRectangle", true, -2, 1, 9, 8, 3, 2, 9, 8, 0, 0, 40, 30},
        FastCase{"NaturalPartlyOutsideSource", true, 0, 0, 12, 12, -4, 10, 12, 12, 0, 0, 40, 30},
        FastCase{"Tripled", false, 1, 1, 69, 51, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"TripledMasked", true, -7, -2, 69, 51, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"Shrunk", true, 0, 0, 11, 8, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"Stretched", false, 2, 0, 37, 9, 1, 1, 20, 15, 0, 0, 40, 30},
        FastCase{"DoubledOneWayOnly", false, 0, 0, 46, 17, 0, 0, 23, 17, 0, 0, 40, 30},
        FastCase{"ClipWiderThanTarget", true, -1, -1, 46, 34, 0, 0, 23, 17, -100, -100, 500, 500}),
    [](const ::testing::TestParamInfo<FastCase>& test) { return std::string(test.param.name); });

}  // namespace
