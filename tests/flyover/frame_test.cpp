#include <cmath>
#include <vector>

#include "framework/runtime/exceptions.h"
#include "framework/ui/canvas.h"
#include "tests/flyover/flyover_fixture.h"

namespace testing_support {
namespace {

struct RaycastCall {
  std::int32_t column;
  double startX, startY, targetX, targetY, cosFactor;
};

// A window that records the rays it is asked to cast instead of casting them.
class RecordingWindow : public Main::Main {
 public:
  void Raycast(std::int32_t column, double startX, double startY, double targetX, double targetY,
               double cosFactor) override {
    calls.push_back({column, startX, startY, targetX, targetY, cosFactor});
  }
  std::vector<RaycastCall> calls;
};

constexpr fw::Color kMarker = 0x123456;

class FrameTest : public FlyoverTest {
 protected:
  // A window with everything that a frame needs, its frame buffer filled with a marker.
  void Prepare(const std::shared_ptr<Main::Main>& w) {
    window = w;
    MakeRenderTarget(0);
    w->mBuffer = fw::Picture::Make(1024, 768);
    w->mBuffer->Pixels().Fill(0, 0, 1024, 768, kMarker);
    w->Chopper = fw::Picture::Make(1024, 768);
    w->Chopper->Mask(true)->Pixels().Fill(0, 0, 1024, 768, fw::kWhite);  // all view
    auto canvas = std::make_shared<fw::Canvas>();
    w->AddControl_("Canvas1", canvas);
    w->xp = 512.0;
    w->yp = 800.0;
  }
};

TEST_F(FrameTest, ColumnsAreCastInOrderWithTheGeometryOfTheView) {
  auto recorder = std::make_shared<RecordingWindow>();
  Prepare(recorder);
  recorder->Update();

  ASSERT_EQ(recorder->calls.size(), 512u);
  for (std::int32_t i = 0; i < 512; ++i) {
    ASSERT_EQ(recorder->calls[i].column, i);
    ASSERT_EQ(recorder->calls[i].startX, 512.0);
    ASSERT_EQ(recorder->calls[i].startY, 800.0);
  }
  const struct {
    std::int32_t column;
    double targetX, targetY, cosFactor;
  } expected[] = {
      {0, 128.0, 400.0, -0.7213873}, {256, 512.0, 400.0, -1.0}, {511, 894.5, 400.0, -0.7227399}};
  for (const auto& e : expected) {
    const RaycastCall& call = recorder->calls[e.column];
    EXPECT_EQ(call.targetX, e.targetX);
    EXPECT_EQ(call.targetY, e.targetY);
    EXPECT_NEAR(call.cosFactor, e.cosFactor, 1e-7);
  }
  EXPECT_EQ(recorder->calls[256].cosFactor, -1.0);
}

TEST_F(FrameTest, ARotatedViewLooksAlongItsHeading) {
  auto recorder = std::make_shared<RecordingWindow>();
  Prepare(recorder);
  recorder->Angle = std::acos(-1.0) / 2;  // looking towards decreasing x
  recorder->Update();
  EXPECT_NEAR(recorder->calls[256].targetX, 112.0, 1e-9);
  EXPECT_NEAR(recorder->calls[256].targetY, 800.0, 1e-9);
  EXPECT_NEAR(recorder->calls[0].targetY, 1184.0, 1e-9) << "column 0 aims towards larger y";
}

TEST_F(FrameTest, TerrainNeverReachesTheRowsBelow512) {
  Prepare(window);
  window->VoxelMapRGB = fw::Picture::Make(1024, 1024)->RGBSurface();
  for (double angle : {0.0, 1.0, 2.5}) {
    window->Angle = angle;
    window->hp = -400;  // the camera below the ground: terrain fills the whole render target
    window->Update();
    for (std::int32_t y = 512; y < 768; y += 17) {
      for (std::int32_t x = 0; x < 1024; x += 13)
        ASSERT_EQ(window->mBuffer->RGBSurface()->Pixel(x, y), kMarker);
    }
  }
  EXPECT_NE(window->mBuffer->RGBSurface()->Pixel(0, 0), kMarker);
}

TEST_F(FrameTest, RenderTargetIsEnlargedTwiceAndTheOverlayLaidOverIt) {
  Prepare(window);
  window->VoxelMapRGB = fw::Picture::Make(1024, 1024)->RGBSurface();
  window->VoxelHeight = fw::CreateArray(1023, 1023);
  window->hp = 100000;  // every sample below the bottom edge: the sky alone
  // The overlay shows only in its top left quarter.
  window->Chopper->Pixels().Fill(0, 0, 1024, 768, 0x00FF00);
  window->Chopper->Mask(true)->Pixels().Fill(0, 0, 512, 384, fw::kBlack);
  window->Update();
  auto sky = StandardImage("Sky.png");
  auto frame = window->mBuffer->RGBSurface();
  EXPECT_EQ(frame->Pixel(100, 100), 0x00FF00u);
  EXPECT_EQ(frame->Pixel(601, 301), sky.at(300, 150));
  EXPECT_EQ(frame->Pixel(600, 300), sky.at(300, 150));
  EXPECT_EQ(frame->Pixel(1023, 511), sky.at(511, 255));
  EXPECT_EQ(frame->Pixel(1023, 512), kMarker);
  EXPECT_TRUE(window->Canvas1()->RepaintRequested());
}

TEST_F(FrameTest, NilRenderTargetFailsBeforeTheSkyIsAskedFor) {
  Prepare(window);
  window->mBuildBuffer.reset();
  bundle.Write("Sky.png", EncodePng(Image(512, 256, 0x111111)));
  EXPECT_THROW(window->Update(), fw::NilObjectException);
  // Had the failed frame loaded the sky, this one would show the first picture, not the second.
  bundle.Write("Sky.png", EncodePng(Image(512, 256, 0x222222)));
  MakeRenderTarget(0);
  window->VoxelMapRGB = fw::Picture::Make(1024, 1024)->RGBSurface();
  window->hp = 100000;
  window->Update();
  EXPECT_EQ(window->mBuildBufferRGB->Pixel(10, 10), 0x222222u);
}

TEST_F(FrameTest, AFrameStoppedPartWayKeepsWhatItDrew) {
  Prepare(window);
  window->VoxelMapRGB.reset();  // fails in the first column that meets the map
  EXPECT_THROW(window->Update(), fw::NilObjectException);
  EXPECT_EQ(window->mBuffer->RGBSurface()->Pixel(0, 0), kMarker);
  EXPECT_FALSE(window->Canvas1()->RepaintRequested());

  window->VoxelMapRGB = fw::Picture::Make(1024, 1024)->RGBSurface();
  auto frameBuffer = window->mBuffer;
  window->mBuffer.reset();
  EXPECT_THROW(window->Update(), fw::NilObjectException);
  EXPECT_FALSE(window->Canvas1()->RepaintRequested());

  // Without a canvas the new frame is in the frame buffer, and no repaint is asked for.
  auto bare = std::static_pointer_cast<Main::Main>(Main::Main::ClassInfo().make());
  bare->mBuildBuffer = window->mBuildBuffer;
  bare->mBuildBufferRGB = window->mBuildBufferRGB;
  bare->VoxelMapRGB = window->VoxelMapRGB;
  bare->mBuffer = frameBuffer;
  bare->Chopper = window->Chopper;
  EXPECT_THROW(bare->Update(), fw::NilObjectException);
  EXPECT_NE(frameBuffer->RGBSurface()->Pixel(0, 0), kMarker);
}

TEST_F(FrameTest, PaintShowsTheWholeFrameBufferOrNothing) {
  auto screen = std::make_shared<fw::PixelBuffer>(1024, 768, fw::kWhite);
  auto graphics = std::make_shared<fw::Graphics>(screen);
  window->Canvas1_Paint(nullptr, nullptr, {});  // no frame buffer yet: nothing, not even a test
  window->Canvas1_Paint(nullptr, graphics, {});
  EXPECT_EQ(screen->Row(0)[0], fw::kWhite);

  window->mBuffer = fw::Picture::Make(1024, 768);
  window->mBuffer->Pixels().Fill(0, 0, 1024, 768, kMarker);
  EXPECT_THROW(window->Canvas1_Paint(nullptr, nullptr, {}), fw::NilObjectException);
  window->Canvas1_Paint(nullptr, graphics, {{0, 0, 1, 1}});
  EXPECT_EQ(screen->Row(767)[1023], kMarker);
  EXPECT_EQ(screen->Row(0)[0], kMarker);
}

}  // namespace
}  // namespace testing_support
