#include <cstdint>
#include <string>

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

  std::int32_t Height(std::int32_t x, std::int32_t y) const { return (*window->VoxelHeight)(x, y); }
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
  for (int map : {0, 5, -1, 1 << 30}) {
    window->xp = 3;
    window->hp = 7;
    window->mBuffer->Pixels().Fill(0, 0, 1024, 512, 0x010203);
    window->LoadMap(map);
    ExpectStartCamera();
    EXPECT_EQ(window->VoxelMapRGB, colours);
    EXPECT_EQ(Height(10, 10), StandardHeight(1, 10, 10));
    EXPECT_NE(window->mBuffer->RGBSurface()->Pixel(0, 0), 0x010203u) << "a frame was rendered";
  }
}

TEST_F(LandscapeTest, HeightIsTheRedChannelAndTheFirstIndexIsX) {
  Image heights(1024, 1024, 0x0000FFFF);
  for (std::int32_t y = 0; y < 1024; ++y)
    heights.at(0, y) = 0x00FF0000;
  heights.at(1, 0) = 0x00800000;
  heights.at(2, 0) = 0x00123456;
  bundle.Write("C2D.png", EncodePng(heights));
  window->Event_Open();
  window->LoadMap(2);
  EXPECT_EQ(Height(0, 0), 255);
  EXPECT_EQ(Height(0, 1023), 255);
  EXPECT_EQ(Height(1, 0), 128);
  EXPECT_EQ(Height(2, 0), 0x12);
  EXPECT_EQ(Height(1, 1), 0);
  EXPECT_EQ(Height(1023, 0), 0) << "&h0000FFFF has no red";
}

TEST_F(LandscapeTest, ALargerHeightPictureIsReadInItsTopLeftOnly) {
  Image heights(1100, 1030, 0x00050000);
  heights.at(1023, 1023) = 0x00090000;
  heights.at(1024, 5) = 0x00FF0000;
  bundle.Write("C3D.png", EncodePng(heights));
  window->Event_Open();
  window->LoadMap(3);
  EXPECT_EQ(Height(1023, 1023), 9);
  EXPECT_EQ(Height(1023, 5), 5);
}

// The heights property can be replaced by an array of any shape. The cells are written x by x,
// each from y 0, so LoadMap must leave what the plain loop leaves over an array of that shape:
// the cells before its first one outside the bounds, and the exception that cell raises.
TEST_F(LandscapeTest, AnArrayOfAnotherShapeIsFilledInOrderUpToItsFirstMissingCell) {
  constexpr std::int32_t kUnwritten = -1;
  const struct {
    const char* shape;
    std::int32_t upperBound1, upperBound2;
    std::int64_t written;
  } cases[] = {
      {"1024 x 100: fails at (0, 100)", 1023, 99, 100},
      {"100 x 1024: fails at (100, 0)", 99, 1023, 100 * 1024},
      {"1 x 1: fails at (0, 1)", 0, 0, 1},
      {"empty: fails at (0, 0)", -1, -1, 0},
      {"1024 x 1023: fails at (0, 1023)", 1023, 1022, 1023},
      {"1024 x 1024: the whole map", 1023, 1023, 1024 * 1024},
      {"1100 x 1030: the map in its corner", 1099, 1029, 1024 * 1024},
  };
  Image source = StandardImage("C1D.png");
  window->Event_Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    auto unwrittenArray = [&] {
      auto array = fw::CreateArray(c.upperBound1, c.upperBound2);
      for (std::int32_t x = 0; x <= c.upperBound1; ++x) {
        for (std::int32_t y = 0; y <= c.upperBound2; ++y)
          (*array)(x, y) = kUnwritten;
      }
      return array;
    };
    auto model = unwrittenArray();
    std::string modelFailure;
    try {
      for (std::int32_t x = 0; x < 1024; ++x) {
        for (std::int32_t y = 0; y < 1024; ++y)
          (*model)(x, y) = static_cast<std::int32_t>(fw::Red(source.at(x, y)));
      }
    } catch (const fw::OutOfBoundsException& e) {
      modelFailure = e.what();
    }

    window->VoxelHeight = unwrittenArray();
    std::string failure;
    try {
      window->LoadMap(1);
    } catch (const fw::OutOfBoundsException& e) {
      failure = e.what();
    }
    EXPECT_EQ(failure, modelFailure);

    std::int64_t written = 0, differing = 0;
    for (std::int32_t x = 0; x <= c.upperBound1; ++x) {
      for (std::int32_t y = 0; y <= c.upperBound2; ++y) {
        written += (*window->VoxelHeight)(x, y) != kUnwritten;
        differing += (*window->VoxelHeight)(x, y) != (*model)(x, y);
      }
    }
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(LandscapeTest, AMissingHeightPictureKeepsTheOldHeightsWithTheNewColours) {
  window->Event_Open();
  bundle.Remove("C2D.png");
  window->mBuffer->Pixels().Fill(0, 0, 1024, 768, 0x010203);
  window->xp = 3;
  EXPECT_THROW(window->LoadMap(2), fw::NilObjectException);
  ExpectStartCamera();
  EXPECT_EQ(window->VoxelMapRGB->Pixel(0, 0), StandardImage("C2W.png").at(0, 0));
  EXPECT_EQ(Height(10, 10), StandardHeight(1, 10, 10));
  EXPECT_EQ(window->mBuffer->RGBSurface()->Pixel(0, 0), 0x010203u) << "no frame rendered";
}

TEST_F(LandscapeTest, AMissingColourPictureChangesOnlyTheCamera) {
  window->Event_Open();
  auto colours = window->VoxelMapRGB;
  bundle.Write("C3W.png", "not a picture");
  window->xp = 3;
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(window->LoadMap(3), fw::NilObjectException);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("C3W.png"), std::string::npos);
  ExpectStartCamera();
  EXPECT_EQ(window->VoxelMapRGB, colours);
  EXPECT_EQ(Height(10, 10), StandardHeight(1, 10, 10));
}

TEST_F(LandscapeTest, AFailedFirstLoadLeavesTheBuffersAndNoFrame) {
  bundle.Remove("C1D.png");
  EXPECT_THROW(window->Event_Open(), fw::NilObjectException);
  EXPECT_EQ(window->CurrentMap, 1);
  ASSERT_TRUE(window->mBuffer);
  EXPECT_EQ(window->mBuffer->RGBSurface()->Pixel(0, 0), fw::kWhite);
  EXPECT_TRUE(window->Chopper);
  EXPECT_FALSE(window->Canvas1()->RepaintRequested());
}

TEST_F(LandscapeTest, ANumberOutsideTheMapsBeforeAnyLoadFailsInTheFrame) {
  window->mBuffer = fw::Picture::Make(1024, 768);
  window->mBuildBuffer = fw::Picture::Make(512, 256);
  window->mBuildBufferRGB = window->mBuildBuffer->RGBSurface();
  EXPECT_THROW(window->LoadMap(7), fw::NilObjectException);
  ExpectStartCamera();
}

}  // namespace
}  // namespace testing_support
