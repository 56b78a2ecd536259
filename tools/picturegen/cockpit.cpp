/*
 * Draws the cockpit seen from the seat onto one Canvas and returns its colours and the mask of
 * where the outside view shows through. drawCockpit runs the canopy frame, then the panel, then
 * the instruments, and later stages paint over earlier ones. Only `build` calls mark structure, so
 * the frame and panel hide the view while highlights, shading and dials only change colour.
 * Coordinates are pixels of the kFrameWidth by kFrameHeight frame, with y growing downward.
 */
#include "cockpit.h"

#include <cmath>

#include "canvas.h"
#include "gauges.h"
#include "noise.h"

namespace picturegen {
namespace {

constexpr float kWidth = static_cast<float>(kFrameWidth);
constexpr float kHeight = static_cast<float>(kFrameHeight);
constexpr float kCentre = kWidth * 0.5F;
constexpr Colour kFrameColour{0.17F, 0.19F, 0.19F};
constexpr Colour kFrameHighlight{0.42F, 0.45F, 0.45F};

// The glare shield bulges up in the middle and stays above the panel row at the sides.
float glareShieldTop(float x) {
  // offset runs from -1 at the left edge through 0 at kCentre to +1 at the right edge. At x = 0
  // the top is 486 + 18 = 504, lower than the 486 at the centre yet still above row 512.
  const float offset = (x - kCentre) / kCentre;
  return 486.0F + 18.0F * offset * offset;
}

// The distance edge(x) + extraDepth - y is negative below the edge. The box starts at row 470, so
// it only fits edges that stay below that row, as glareShieldTop (486 to 504) does.
Shape below(float (*edge)(float), float extraDepth) {
  return {[=](float x, float y) { return edge(x) + extraDepth - y; }, 0.0F, 470.0F, kWidth,
          kHeight};
}

// 22 at the centre and 62 at the sides, so the roof frame hangs lower toward the pillars.
float topFrameEdge(float x) {
  const float offset = (x - kCentre) / kCentre;
  return 22.0F + 40.0F * offset * offset;
}

void buildCanopyFrame(Canvas& canvas) {
  // y - edge is negative above the curve, so the frame fills from the top down to it; the box's
  // bottom of 70 encloses the lowest point of 62.
  canvas.build({[](float x, float y) { return y - topFrameEdge(x); }, 0.0F, 0.0F, kWidth, 70.0F},
               kFrameColour);
  canvas.paint({[](float x, float y) { return std::fabs(y - topFrameEdge(x) + 3.0F) - 1.0F; }, 0.0F,
                0.0F, kWidth, 70.0F},
               kFrameHighlight, 0.6F);
  // Door pillars lean out from the panel corners to the roof.
  canvas.build(stroke(-20.0F, 150.0F, 118.0F, 500.0F, 13.0F), kFrameColour);
  // The left pillar mirrored about the frame's centre, x becoming kWidth - x. The upper end lies
  // 20 pixels outside the frame, so its round cap is never seen.
  canvas.build(stroke(kWidth + 20.0F, 150.0F, kWidth - 118.0F, 500.0F, 13.0F), kFrameColour);
  // Highlights run 6 pixels inward of each pillar's centreline, at half-width 1.2.
  canvas.paint(stroke(-14.0F, 150.0F, 124.0F, 496.0F, 1.2F), kFrameHighlight, 0.5F);
  canvas.paint(stroke(kWidth + 14.0F, 150.0F, kWidth - 124.0F, 496.0F, 1.2F), kFrameHighlight,
               0.5F);
  // The windscreen divider stops at the compass, high enough to leave the horizon clear.
  canvas.build(stroke(kCentre, 10.0F, kCentre, 92.0F, 6.0F), kFrameColour);
  // The housing spans rows 84 to 118, so the divider ending at 92 runs into it with no gap.
  canvas.build(roundedBox(kCentre - 22.0F, 84.0F, kCentre + 22.0F, 118.0F, 7.0F), kFrameColour);
  canvas.paint(roundedBox(kCentre - 15.0F, 91.0F, kCentre + 15.0F, 111.0F, 4.0F),
               {0.86F, 0.82F, 0.70F});
  // Seven ticks 4 pixels apart, from kCentre - 12 to kCentre + 12; the middle one reaches row 103,
  // the others 99.
  for (int mark = -3; mark <= 3; ++mark) {
    const float x = kCentre + static_cast<float>(mark) * 4.0F;
    canvas.paint(stroke(x, 94.0F, x, mark == 0 ? 103.0F : 99.0F, 0.6F), {0.1F, 0.1F, 0.1F});
  }
  // Painted after the ticks so the red line lies over them.
  canvas.paint(stroke(kCentre, 90.0F, kCentre, 112.0F, 0.7F), {0.85F, 0.2F, 0.1F});
}

// Darkens with depth: fall is 0 at row 520 and 0.03 at row 770, and turns slightly negative above
// 520. Green and blue sit a little higher than red.
Colour panelTexture(float x, float y) {
  const float grain = 0.012F * fractalNoise(x / 3.0F, y / 3.0F, 0x9a7e1U, 2);
  const float fall = 0.03F * (y - 520.0F) / 250.0F;
  const float value = 0.15F + grain - fall;
  return {value, value + 0.006F, value + 0.012F};
}

void buildPanel(Canvas& canvas) {
  // The whole region below the shield edge becomes structure, so the panel hides the view wherever
  // it reaches.
  canvas.build(below(glareShieldTop, 0.0F), {0.08F, 0.08F, 0.09F});
  canvas.paint({[](float x, float y) { return std::fabs(y - glareShieldTop(x) - 2.0F) - 1.0F; },
                0.0F, 470.0F, kWidth, 520.0F},
               {0.30F, 0.30F, 0.31F}, 0.8F);
  // Starting 30 pixels below the shield edge leaves a dark band as the shield's face; paintWith
  // keeps the structure built above.
  canvas.paintWith(below(glareShieldTop, 30.0F), panelTexture);
  // A 3-pixel shadow 31 pixels down, right where the texture begins; the box bottom of 560 covers
  // 504 + 32.5.
  canvas.paint({[](float x, float y) { return std::fabs(y - glareShieldTop(x) - 31.0F) - 1.5F; },
                0.0F, 470.0F, kWidth, 560.0F},
               {0.03F, 0.03F, 0.03F}, 0.7F);
}

void drawInstruments(Canvas& canvas) {
  const Colour amber{0.95F, 0.65F, 0.10F};
  const Colour red{0.85F, 0.15F, 0.10F};
  const Colour green{0.20F, 0.75F, 0.30F};
  drawDial(canvas, 250.0F, 608.0F, 52.0F, {-0.375F, 0.75F, 10, 2, 0.62F, red});  // rotor rpm
  drawDial(canvas, 380.0F, 608.0F, 56.0F, {0.0F, 0.9F, 9, 5, 0.35F, amber});     // airspeed
  drawAttitudeIndicator(canvas, kCentre, 608.0F, 58.0F);
  drawDial(canvas, 644.0F, 608.0F, 56.0F, {0.0F, 1.0F, 10, 5, 0.21F, kFrameColour});    // altimeter
  drawDial(canvas, 774.0F, 608.0F, 52.0F, {-0.375F, 0.75F, 8, 4, 0.5F, kFrameColour});  // climb
  drawDial(canvas, 380.0F, 716.0F, 40.0F, {-0.25F, 0.5F, 5, 4, 0.72F, red});            // torque
  drawHeadingIndicator(canvas, kCentre, 716.0F, 44.0F);
  drawDial(canvas, 644.0F, 716.0F, 40.0F, {-0.375F, 0.75F, 4, 5, 0.8F, red});  // fuel
  drawDial(canvas, 250.0F, 716.0F, 34.0F, {-0.25F, 0.5F, 4, 4, 0.45F, red});   // engine heat
  drawDial(canvas, 774.0F, 716.0F, 34.0F, {-0.25F, 0.5F, 4, 4, 0.55F, red});   // oil pressure
  const Colour dim{0.25F, 0.20F, 0.08F};
  // Rows at 580, 608 and 636, two lights per side; the right ones mirror the left about the frame,
  // at 874 and 914. Only one light per side is lit.
  for (int row = 0; row < 3; ++row) {
    const float y = 580.0F + static_cast<float>(row) * 28.0F;
    drawWarningLight(canvas, 110.0F, y, row == 1 ? green : dim);
    drawWarningLight(canvas, 150.0F, y, dim);
    drawWarningLight(canvas, kWidth - 150.0F, y, row == 0 ? amber : dim);
    drawWarningLight(canvas, kWidth - 110.0F, y, dim);
  }
  for (int toggle = 0; toggle < 6; ++toggle) {
    // toggle % 3 gives columns 34 pixels apart (96, 130, 164); the last three shift by kWidth -
    // 260 to 860, 894 and 928.
    const float x =
        96.0F + static_cast<float>(toggle % 3) * 34.0F + (toggle < 3 ? 0.0F : kWidth - 260.0F);
    canvas.paint(circle(x, 700.0F, 9.0F), {0.32F, 0.32F, 0.33F});
    canvas.paint(stroke(x, 700.0F, x, 685.0F, 3.0F), {0.70F, 0.70F, 0.72F});
  }
}

}  // namespace

// The order of the three stages matters because paint only lays colour over what earlier calls
// left.
CockpitPictures drawCockpit() {
  Canvas canvas(kFrameWidth, kFrameHeight);
  buildCanopyFrame(canvas);
  buildPanel(canvas);
  drawInstruments(canvas);
  return {canvas.colours(), canvas.viewMask()};
}

}  // namespace picturegen
