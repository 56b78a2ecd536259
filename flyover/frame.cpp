#include <cstdint>

#include "flyover/main_window.h"
#include "framework/runtime/conversions.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/math.h"
#include "shell/bundle_pictures.h"

namespace Main {

namespace {
constexpr std::int32_t kNatural = fw::Graphics::kNaturalSize;
}

// One frame: the sky, a ray per column, the render target enlarged into the top of the frame
// buffer, the cockpit over everything, and a repaint request.
void Main::Update() {
  auto renderTarget = fw::NotNil(mBuildBuffer, "mBuildBuffer").Graphics();
  fw::Graphics& skyContext = fw::NotNil(renderTarget, "the drawing context of mBuildBuffer");
  skyContext.DrawPicture(Sky(), 0, 0, kNatural, kNatural, 0, 0, kNatural, kNatural);

  const double h = static_cast<double>(fw::WrappingNeg(VoxDepth));
  for (std::int32_t i = 0; i < VoxWidth; i = fw::WrappingAdd(i, 1)) {
    const double d = (static_cast<double>(i) - static_cast<double>(VoxWidth) / 2.0) * 1.5;
    const double targetX = (d * fw::Cos(Angle) + h * fw::Sin(Angle)) + xp;
    const double targetY = (d * (-fw::Sin(Angle)) + h * fw::Cos(Angle)) + yp;
    const double cosFactor = h / fw::Sqrt(d * d + h * h);
    Raycast(i, xp, yp, targetX, targetY, cosFactor);
  }

  auto enlarged = fw::NotNil(mBuffer, "mBuffer").Graphics();
  fw::NotNil(enlarged, "the drawing context of mBuffer")
      .DrawPicture(mBuildBuffer, 0, 0, 1024, 512, 0, 0, 512, 256);

  auto overlay = fw::NotNil(mBuffer, "mBuffer").Graphics();
  fw::NotNil(overlay, "the drawing context of mBuffer")
      .DrawPicture(Chopper, 0, 0, kNatural, kNatural, 0, 0, kNatural, kNatural);

  fw::NotNil(Canvas1(), "Canvas1").Refresh(false);
}

// The frame buffer is the whole picture, whatever areas the event names.
void Main::Canvas1_Paint(std::shared_ptr<fw::Canvas> /*canvas*/,
                         std::shared_ptr<fw::Graphics> graphics,
                         const std::vector<fw::Rect>& /*areas*/) {
  if (!mBuffer) return;
  fw::NotNil(graphics, "the Graphics of the Paint event")
      .DrawPicture(mBuffer, 0, 0, kNatural, kNatural, 0, 0, kNatural, kNatural);
}

}  // namespace Main
