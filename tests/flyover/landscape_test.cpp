/*
 * Checks how the flyover window loads a landscape. LoadMap resets the camera, reads the colour
 * picture C<n>W.png, then copies the red channel of the height picture C<n>D.png into VoxelHeight,
 * then renders a frame. The tests find that order by making one step fail and seeing which of the
 * others took effect. Event_Open makes the frame buffer, the build buffer and the overlay before
 * it loads map 1. Numbers other than 1 to 4 reset the camera and render but load nothing.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/exceptions.h"
#include "framework/runtime/int32_array.h"
#include "framework/ui/canvas.h"
#include "tests/flyover/flyover_fixture.h"

namespace testing_support {
namespace {

class LandscapeTest : public FlyoverTest {
 protected:
  // The window as the framework leaves it just before "Open": with its canvas.
  void SetUp() override {
    FlyoverTest::SetUp();
    window->AddControl_("Canvas1", std::make_shared<fw::Canvas>());
  }

  // Reads the window's current heights array, with the first index being x.
  std::int32_t Height(std::int32_t x, std::int32_t y) const { return (*window->VoxelHeight)(x, y); }
  // The height a standard map must give at (x, y): the red channel, 0 to 255, of its C<map>D.png
  // pixel.
  static std::int32_t StandardHeight(int map, std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(
        fw::Red(StandardImage("C" + std::to_string(map) + "D.png").at(x, y)));
  }
  void ExpectStartCamera() const {
    EXPECT_EQ(window->xp, 512.0);
    EXPECT_EQ(window->yp, 800.0);
    EXPECT_EQ(window->hp, -50);
    EXPECT_EQ(window->vp, -100);
  }
};

TEST_F(LandscapeTest, OpeningMakesTheBuffersAndShowsTheFirstLandscape) {
  window->Event_Open();
  EXPECT_EQ(window->CurrentMap, 1);
  ExpectStartCamera();
  EXPECT_EQ(window->Angle, 0.0);
  EXPECT_EQ(window->mBuffer->Width(), 1024);
  EXPECT_EQ(window->mBuffer->Height(), 768);
  EXPECT_EQ(window->mBuildBuffer->Width(), 512);
  EXPECT_EQ(window->mBuildBuffer->Height(), 256);
  EXPECT_EQ(window->Chopper->Width(), 1024);
  // The overlay holds the cockpit picture, its mask the cockpit mask.
  EXPECT_EQ(window->Chopper->RGBSurface()->Pixel(5, 700), StandardImage("Talvane.png").at(5, 700));
  EXPECT_EQ(window->Chopper->Mask(false)->RGBSurface()->Pixel(5, 505), 0x808080u);
  EXPECT_EQ(window->VoxelMapRGB->Pixel(3, 4), StandardImage("C1W.png").at(3, 4));
  EXPECT_EQ(Height(700, 300), StandardHeight(1, 700, 300));
  // The first frame: the cockpit's panel at the bottom, terrain above, a repaint asked for.
  EXPECT_EQ(window->mBuffer->RGBSurface()->Pixel(5, 700), StandardImage("Talvane.png").at(5, 700));
  EXPECT_TRUE(window->Canvas1()->RepaintRequested());
}

TEST_F(LandscapeTest, EachMapNumberLoadsItsOwnPictures) {
  window->Event_Open();
  window->Angle = 0.7;
  // The heading of 0.7 is set once and must survive every load, while xp, set to 3 each time, must
  // come back to 512.
  for (int map : {2, 3, 4, 1}) {
    window->xp = 3;
    window->LoadMap(map);
    ExpectStartCamera();
    EXPECT_EQ(window->Angle, 0.7);
    EXPECT_EQ(window->VoxelMapRGB->Pixel(0, 0),
              StandardImage("C" + std::to_string(map) + "W.png").at(0, 0));
    EXPECT_EQ(Height(1023, 1023), StandardHeight(map, 1023, 1023));
  }
}

TEST_F(LandscapeTest, OtherNumbersResetTheCameraAndRenderButLoadNothing) {
  window->Event_Open();
  auto colours = window->VoxelMapRGB;
  // 0 and 5 lie just outside 1 to 4, and -1 and 1 << 30 lie far outside it; each must behave the
  // same.
  for (int map : {0, 5, -1, 1 << 30}) {
    window->xp = 3;
    window->hp = 7;
    // Only the top 512 rows are marked, the part of the frame that terrain can reach, so a changed
    // (0, 0) proves a frame was rendered.
    window->mBuffer->Pixels().Fill(0, 0, 1024, 512, 0x010203);
    window->LoadMap(map);
    ExpectStartCamera();
    // The same shared pointer, not just equal pixels: the colour picture was not reloaded.
    EXPECT_EQ(window->VoxelMapRGB, colours);
    EXPECT_EQ(Height(10, 10), StandardHeight(1, 10, 10));
    EXPECT_NE(window->mBuffer->RGBSurface()->Pixel(0, 0), 0x010203u) << "a frame was rendered";
  }
}

TEST_F(LandscapeTest, HeightIsTheRedChannelAndTheFirstIndexIsX) {
  // Green and blue are set everywhere but red nowhere, so any height other than the red written
  // below would show.
  Image heights(1024, 1024, 0x0000FFFF);
  for (std::int32_t y = 0; y < 1024; ++y)
    heights.at(0, y) = 0x00FF0000;
  heights.at(1, 0) = 0x00800000;
  heights.at(2, 0) = 0x00123456;
  bundle.Write("C2D.png", EncodePng(heights));
  window->Event_Open();
  window->LoadMap(2);
  EXPECT_EQ(Height(0, 0), 255);
  // Column 0 is red along every y, so a height of 255 at (0, 1023) shows that the first index
  // walks x and the second walks y.
  EXPECT_EQ(Height(0, 1023), 255);
  EXPECT_EQ(Height(1, 0), 128);
  // 0x123456 has red 0x12; green and blue are ignored.
  EXPECT_EQ(Height(2, 0), 0x12);
  EXPECT_EQ(Height(1, 1), 0);
  EXPECT_EQ(Height(1023, 0), 0) << "&h0000FFFF has no red";
}

TEST_F(LandscapeTest, ALargerHeightPictureIsReadInItsTopLeftOnly) {
  Image heights(1100, 1030, 0x00050000);
  heights.at(1023, 1023) = 0x00090000;
  // Red 255 sits just right of the map at x 1024, yet (1023, 5) must still read 5, the red of the
  // fill.
  heights.at(1024, 5) = 0x00FF0000;
  bundle.Write("C3D.png", EncodePng(heights));
  window->Event_Open();
  window->LoadMap(3);
  EXPECT_EQ(Height(1023, 1023), 9);
  EXPECT_EQ(Height(1023, 5), 5);
}

// Height pictures whose channels differ, so that only the red one gives the heights written:
// red x % 256, green y % 256, blue 0x80. One holds the whole map; the other, 600 × 700, leaves
// the rest of the map to read as black.
Image ChannelsApart(std::int32_t width, std::int32_t height) {
  Image image(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    // The cases below expect red 44 at x 300 (300 - 256) and red 87 at x 599 (599 - 512).
    for (std::int32_t x = 0; x < width; ++x)
      image.at(x, y) = fw::RGB(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 0x80);
  }
  return image;
}

// The map whose height picture a case loads.
enum class Heights { kStandard = 1, kChannelsApart = 2, kSmallerThanTheMap = 3 };

// The heights property can be replaced by an array of any shape. The cells are written x by x,
// each from y 0, so LoadMap must leave what the plain loop leaves over an array of that shape:
// the cells before its first one outside the bounds, and the exception that cell raises. An
// array that holds the whole map takes another, blocked, copy, which must leave the same.
TEST_F(LandscapeTest, AnArrayOfAnotherShapeIsFilledInOrderUpToItsFirstMissingCell) {
  // No height read from a picture is negative, so -1 marks a cell LoadMap never wrote.
  constexpr std::int32_t kUnwritten = -1;
  struct NamedCell {
    const char* what;
    std::int32_t x, y, height;
  };
  // A load: which height picture, into an array of which upper bounds, writing how many cells.
  struct Load {
    const char* name;
    Heights heights;
    std::int32_t upperBound1, upperBound2;
    // The number of cells LoadMap must have written, counted as those no longer -1.
    std::int64_t written;
  };
  const struct {
    Load load;
    std::vector<NamedCell> cells;
  } cases[] = {
      {{"1024 x 100: fails at (0, 100)", Heights::kStandard, 1023, 99, 100},
       {{"(1, 0): after the failure", 1, 0, kUnwritten}}},
      {{"100 x 1024: fails at (100, 0)", Heights::kStandard, 99, 1023, 100 * 1024}, {}},
      {{"1 x 1: fails at (0, 1)", Heights::kStandard, 0, 0, 1}, {}},
      {{"empty: fails at (0, 0)", Heights::kStandard, -1, -1, 0}, {}},
      {{"1024 x 1023: fails at (0, 1023)", Heights::kStandard, 1023, 1022, 1023},
       {{"(1, 0): after the failure", 1, 0, kUnwritten}}},
      {{"1024 x 1024: the whole map", Heights::kStandard, 1023, 1023, 1024 * 1024}, {}},
      {{"1100 x 1030: the map in its corner", Heights::kStandard, 1099, 1029, 1024 * 1024},
       {{"(1024, 0): beyond the map", 1024, 0, kUnwritten},
        {"(0, 1024): beyond the map", 0, 1024, kUnwritten}}},
      {{"channels apart, 1024 x 1024: blocked", Heights::kChannelsApart, 1023, 1023, 1024 * 1024},
       {{"(3, 200): red 3, green 200", 3, 200, 3},
        {"(300, 7): red 44, green 7", 300, 7, 44},
        {"(1023, 1023): red 255, green 255, blue 128", 1023, 1023, 255}}},
      {{"channels apart, 100 x 1024: cell by cell", Heights::kChannelsApart, 99, 1023, 100 * 1024},
       {{"(3, 200): red 3, green 200", 3, 200, 3},
        {"(99, 1023): the last cell, red 99, green 255", 99, 1023, 99}}},
      {{"channels apart, 1024 x 100: fails at (0, 100)", Heights::kChannelsApart, 1023, 99, 100},
       {{"(0, 99): red 0, green 99", 0, 99, 0}, {"(1, 0): after the failure", 1, 0, kUnwritten}}},
      {{"600 x 700 picture, 1024 x 1024: blocked", Heights::kSmallerThanTheMap, 1023, 1023,
        1024 * 1024},
       {{"(300, 7): inside, red 44", 300, 7, 44},
        {"(599, 699): its last pixel, red 87", 599, 699, 87},
        {"(650, 5): right of it, black", 650, 5, 0},
        {"(5, 700): below it, black", 5, 700, 0},
        {"(1023, 1023): black", 1023, 1023, 0}}},
      {{"600 x 700 picture, 1100 x 1030: blocked", Heights::kSmallerThanTheMap, 1099, 1029,
        1024 * 1024},
       {{"(599, 5): inside, red 87", 599, 5, 87},
        {"(1023, 5): black", 1023, 5, 0},
        {"(1050, 5): beyond the map", 1050, 5, kUnwritten}}},
      {{"600 x 700 picture, 100 x 1024: cell by cell", Heights::kSmallerThanTheMap, 99, 1023,
        100 * 1024},
       {{"(99, 699): inside, red 99", 99, 699, 99}, {"(99, 700): below it, black", 99, 700, 0}}},
  };
  // The full-size picture replaces map 2's heights and the 600 × 700 one replaces map 3's, so the
  // values of Heights double as the map numbers given to LoadMap.
  const Image channelsApart = ChannelsApart(1024, 1024);
  const Image smallerThanTheMap = ChannelsApart(600, 700);
  bundle.Write("C2D.png", EncodePng(channelsApart));
  bundle.Write("C3D.png", EncodePng(smallerThanTheMap));
  const Image standard = StandardImage("C1D.png");
  // The window is opened once. Each case then swaps in its own array, so nothing an earlier case
  // wrote reaches LoadMap's heights.
  window->Event_Open();
  for (const auto& [c, cells] : cases) {
    SCOPED_TRACE(c.name);
    const Image& source = c.heights == Heights::kStandard        ? standard
                          : c.heights == Heights::kChannelsApart ? channelsApart
                                                                 : smallerThanTheMap;
    // A pixel outside the picture reads as black.
    auto sourceHeight = [&](std::int32_t x, std::int32_t y) {
      if (x >= source.width || y >= source.height) return 0;
      return static_cast<std::int32_t>(fw::Red(source.at(x, y)));
    };
    auto unwrittenArray = [&] {
      auto array = fw::CreateArray(c.upperBound1, c.upperBound2);
      for (std::int32_t x = 0; x <= c.upperBound1; ++x) {
        for (std::int32_t y = 0; y <= c.upperBound2; ++y)
          (*array)(x, y) = kUnwritten;
      }
      return array;
    };
    // The model is the plain copy, x outer and y inner over the 1024 × 1024 map, into an array of
    // the case's shape. For 1024 x 100 it writes (0, 0) to (0, 99), 100 cells, then throws at (0,
    // 100). For 1100 x 1030 it writes the whole map and throws nothing.
    auto model = unwrittenArray();
    std::string modelFailure;
    try {
      for (std::int32_t x = 0; x < 1024; ++x) {
        for (std::int32_t y = 0; y < 1024; ++y)
          (*model)(x, y) = sourceHeight(x, y);
      }
    } catch (const fw::OutOfBoundsException& e) {
      modelFailure = e.what();
    }

    // The window gets a fresh array of -1 of the same shape, so its result can be compared cell
    // for cell with the model.
    window->VoxelHeight = unwrittenArray();
    std::string failure;
    try {
      // Cast back to the map number whose height picture the case wrote.
      window->LoadMap(static_cast<std::int32_t>(c.heights));
    } catch (const fw::OutOfBoundsException& e) {
      failure = e.what();
    }
    // Both messages are empty when the array holds the whole map; otherwise LoadMap must fail with
    // the same message as the model.
    EXPECT_EQ(failure, modelFailure);

    std::int64_t written = 0, differing = 0;
    for (std::int32_t x = 0; x <= c.upperBound1; ++x) {
      for (std::int32_t y = 0; y <= c.upperBound2; ++y) {
        // Each comparison adds 0 or 1.
        written += (*window->VoxelHeight)(x, y) != kUnwritten;
        differing += (*window->VoxelHeight)(x, y) != (*model)(x, y);
      }
    }
    EXPECT_EQ(written, c.written);
    // Every cell, written or not, must match the model. This covers the cells beyond the map in a
    // larger array and those after the failing cell in a smaller one.
    EXPECT_EQ(differing, 0);
    for (const NamedCell& cell : cells)
      EXPECT_EQ((*window->VoxelHeight)(cell.x, cell.y), cell.height) << cell.what;
  }
}

TEST_F(LandscapeTest, AMissingHeightPictureKeepsTheOldHeightsWithTheNewColours) {
  window->Event_Open();
  bundle.Remove("C2D.png");
  // The whole frame is marked, so a render inside LoadMap would change (0, 0).
  window->mBuffer->Pixels().Fill(0, 0, 1024, 768, 0x010203);
  window->xp = 3;
  // The colour picture is read before the height picture: the new colours are in place though the
  // heights stay map 1's, and the failure stops the frame.
  EXPECT_THROW(window->LoadMap(2), fw::NilObjectException);
  ExpectStartCamera();
  EXPECT_EQ(window->VoxelMapRGB->Pixel(0, 0), StandardImage("C2W.png").at(0, 0));
  EXPECT_EQ(Height(10, 10), StandardHeight(1, 10, 10));
  EXPECT_EQ(window->mBuffer->RGBSurface()->Pixel(0, 0), 0x010203u) << "no frame rendered";
}

TEST_F(LandscapeTest, AMissingColourPictureChangesOnlyTheCamera) {
  window->Event_Open();
  auto colours = window->VoxelMapRGB;
  // Bytes that do not decode as a picture; the load must name the file on stderr and throw.
  bundle.Write("C3W.png", "not a picture");
  window->xp = 3;
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(window->LoadMap(3), fw::NilObjectException);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("C3W.png"), std::string::npos);
  ExpectStartCamera();
  // The colours are still the old object and the heights are map 1's, so the failure comes before
  // the heights are touched.
  EXPECT_EQ(window->VoxelMapRGB, colours);
  EXPECT_EQ(Height(10, 10), StandardHeight(1, 10, 10));
}

TEST_F(LandscapeTest, AFailedFirstLoadLeavesTheBuffersAndNoFrame) {
  bundle.Remove("C1D.png");
  // Without map 1's heights the opening fails after the buffers and the overlay are made. The
  // frame buffer is still white and no repaint is asked for.
  EXPECT_THROW(window->Event_Open(), fw::NilObjectException);
  EXPECT_EQ(window->CurrentMap, 1);
  ASSERT_TRUE(window->mBuffer);
  EXPECT_EQ(window->mBuffer->RGBSurface()->Pixel(0, 0), fw::kWhite);
  EXPECT_TRUE(window->Chopper);
  EXPECT_FALSE(window->Canvas1()->RepaintRequested());
}

TEST_F(LandscapeTest, ANumberOutsideTheMapsBeforeAnyLoadFailsInTheFrame) {
  // Only the buffers are made and no landscape has ever been loaded, so the frame that LoadMap(7)
  // renders throws after the camera reset.
  window->mBuffer = fw::Picture::Make(1024, 768);
  window->mBuildBuffer = fw::Picture::Make(512, 256);
  window->mBuildBufferRGB = window->mBuildBuffer->RGBSurface();
  EXPECT_THROW(window->LoadMap(7), fw::NilObjectException);
  ExpectStartCamera();
}

}  // namespace
}  // namespace testing_support
