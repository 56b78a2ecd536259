/*
 * Draws the panel instruments onto a Canvas using paint only, so they change colour without
 * marking structure. Angles are in turns, 0 straight up and growing clockwise; pointX and pointY
 * turn a radius and angle into pixels, and radialLine builds ticks and needles from them. Each
 * instrument is layered: drawBezel first, then markings, a needle or fixed symbol, and drawGlass
 * last so its reflection lies over all of them. drawWarningLight draws a housing, a lit lens and a
 * highlight strip.
 */
#include "gauges.h"

#include "trig.h"

namespace picturegen {
namespace {

constexpr Colour kBezel{0.30F, 0.31F, 0.32F};
constexpr Colour kBezelHighlight{0.55F, 0.56F, 0.57F};
constexpr Colour kFace{0.05F, 0.05F, 0.06F};
constexpr Colour kMarking{0.90F, 0.90F, 0.86F};
constexpr Colour kNeedle{0.96F, 0.94F, 0.88F};
constexpr Colour kGlass{0.80F, 0.85F, 0.95F};

// With y growing downward, 0.25 turns gives (centreX + radius, centreY), a quarter turn clockwise
// from up.
float pointX(float centreX, float radius, float turns) {
  return centreX + radius * static_cast<float>(sinTurns(turns));
}
float pointY(float centreY, float radius, float turns) {
  return centreY - radius * static_cast<float>(cosTurns(turns));
}

// A negative inner radius puts the start across the centre, which gives needles a short tail.
Shape radialLine(float cx, float cy, float inner, float outer, float turns, float halfWidth) {
  return stroke(pointX(cx, inner, turns), pointY(cy, inner, turns), pointX(cx, outer, turns),
                pointY(cy, outer, turns), halfWidth);
}

void drawBezel(Canvas& canvas, float cx, float cy, float radius) {
  // A shadow 2 pixels lower and 6 wider at 60%, then the bezel 5 pixels wider than the face, a
  // highlight ring 1 pixel up, and the face covering the middle.
  canvas.paint(circle(cx, cy + 2.0F, radius + 6.0F), {0.02F, 0.02F, 0.02F}, 0.6F);
  canvas.paint(circle(cx, cy, radius + 5.0F), kBezel);
  canvas.paint(ring(cx, cy - 1.0F, radius + 4.0F, 0.8F), kBezelHighlight, 0.7F);
  canvas.paint(circle(cx, cy, radius), kFace);
}

// A faint reflection of the sky on the cover glass makes the dials read as behind glass.
void drawGlass(Canvas& canvas, float cx, float cy, float radius) {
  // The intersection limits the sheen to the face, toward its upper left where the offset circle
  // overlaps it, at 7% opacity.
  canvas.paint(intersection(circle(cx, cy, radius),
                            circle(cx - radius * 0.3F, cy - radius * 0.9F, radius * 0.9F)),
               kGlass, 0.07F);
}

void drawNeedle(Canvas& canvas, float cx, float cy, float radius, float turns) {
  // A shadow shifted 1.5 right and 2 down, a little wider than the needle; the tail reaches 15% of
  // the radius past the pivot.
  canvas.paint(radialLine(cx + 1.5F, cy + 2.0F, -radius * 0.15F, radius * 0.78F, turns, 2.2F),
               {0.0F, 0.0F, 0.0F}, 0.5F);
  canvas.paint(radialLine(cx, cy, -radius * 0.15F, radius * 0.78F, turns, 1.8F), kNeedle);
  // The hub covers the needle's pivot.
  canvas.paint(circle(cx, cy, radius * 0.09F), {0.18F, 0.18F, 0.19F});
}

}  // namespace

void drawDial(Canvas& canvas, float centreX, float centreY, float radius, const DialFace& face) {
  drawBezel(canvas, centreX, centreY, radius);
  // The loop is inclusive, giving steps + 1 ticks with one at each end: the airspeed face has 9 ×
  // 5 = 45 steps, 46 ticks and a major tick every fifth.
  const int steps = face.majorTicks * face.minorPerMajor;
  for (int step = 0; step <= steps; ++step) {
    const float fraction = static_cast<float>(step) / static_cast<float>(steps);
    // Example: the rotor rpm face starts at -0.375 and sweeps 0.75, from 135 degrees left of up to
    // 135 degrees right.
    const float turns = face.startTurns + face.sweepTurns * fraction;
    const bool major = step % face.minorPerMajor == 0;
    const float inner = radius * (major ? 0.74F : 0.84F);
    canvas.paint(radialLine(centreX, centreY, inner, radius * 0.94F, turns, major ? 1.4F : 0.7F),
                 kMarking);
    // Beyond 72% of the sweep, each tick also gets a short thick mark at the rim in arcColour.
    if (fraction > 0.72F) {
      canvas.paint(radialLine(centreX, centreY, radius * 0.95F, radius * 0.99F, turns, 2.5F),
                   face.arcColour);
    }
  }
  // needleTurns scales the sweep: the altimeter's needle sits at 0 + 1.0 × 0.21 = 0.21 turns.
  drawNeedle(canvas, centreX, centreY, radius,
             face.startTurns + face.sweepTurns * face.needleTurns);
  drawGlass(canvas, centreX, centreY, radius);
}

void drawAttitudeIndicator(Canvas& canvas, float centreX, float centreY, float radius) {
  drawBezel(canvas, centreX, centreY, radius);
  const Colour sky{0.22F, 0.48F, 0.78F};
  const Colour earth{0.45F, 0.28F, 0.13F};
  // The face sits 1 pixel inside the radius so the sky and earth never cover the bezel.
  const Shape face = circle(centreX, centreY, radius - 1.0F);
  canvas.paint(face, sky);
  // A slight bank to the left, as the helicopter hovers with a little wind.
  const float bankTurns = -0.02F;
  // The tangent of a bank of -0.02 turns (-7.2 degrees), about -0.126 pixels of rise per pixel
  // across.
  const float slope = static_cast<float>(sinTurns(bankTurns) / cosTurns(bankTurns));
  const float horizonY = centreY + radius * 0.08F;
  // Negative below the tilted horizon; intersected with the face, only the lower part turns brown.
  canvas.paint(
      intersection(face, {[=](float x, float y) { return horizonY + (x - centreX) * slope - y; },
                          centreX - radius, centreY - radius, centreX + radius, centreY + radius}),
      earth);
  // Rungs at 1 and 2 steps of 0.18 radius either side of the horizon, with step 0 skipped because
  // the horizon is drawn below; the ±2 rungs are longer than the ±1 rungs and tilt with the
  // horizon.
  for (int rung = -2; rung <= 2; ++rung) {
    if (rung == 0) continue;
    const float offset = static_cast<float>(rung) * radius * 0.18F;
    const float halfLength = radius * (rung % 2 == 0 ? 0.28F : 0.16F);
    canvas.paint(stroke(centreX - halfLength, horizonY + offset - halfLength * slope,
                        centreX + halfLength, horizonY + offset + halfLength * slope, 0.8F),
                 kMarking);
  }
  canvas.paint(stroke(centreX - radius, horizonY - radius * slope, centreX + radius,
                      horizonY + radius * slope, 1.0F),
               kMarking);
  // Bank scale ticks every 1/24 turn (15 degrees) from -45 to +45 degrees around the top.
  for (int tick = -3; tick <= 3; ++tick) {
    canvas.paint(radialLine(centreX, centreY, radius * 0.82F, radius * 0.97F,
                            static_cast<float>(tick) / 24.0F, 1.2F),
                 kMarking);
  }
  // The aircraft symbol stays level at centreY while the horizon moves behind it.
  const Colour symbol{0.98F, 0.72F, 0.10F};
  canvas.paint(stroke(centreX - radius * 0.5F, centreY, centreX - radius * 0.18F, centreY, 2.2F),
               symbol);
  canvas.paint(stroke(centreX + radius * 0.18F, centreY, centreX + radius * 0.5F, centreY, 2.2F),
               symbol);
  canvas.paint(circle(centreX, centreY, 3.0F), symbol);
  drawGlass(canvas, centreX, centreY, radius);
}

void drawHeadingIndicator(Canvas& canvas, float centreX, float centreY, float radius) {
  drawBezel(canvas, centreX, centreY, radius);
  // 72 ticks 5 degrees apart, with every sixth major, i.e. every 30 degrees.
  for (int step = 0; step < 72; ++step) {
    const float turns = static_cast<float>(step) / 72.0F;
    const bool major = step % 6 == 0;
    canvas.paint(radialLine(centreX, centreY, radius * (major ? 0.72F : 0.82F), radius * 0.94F,
                            turns, major ? 1.3F : 0.7F),
                 kMarking);
  }
  // North marked by a red triangle, the other cardinal points by white ones.
  for (int cardinal = 0; cardinal < 4; ++cardinal) {
    // Quarter turns place the four cardinal points, with north straight up.
    const float turns = static_cast<float>(cardinal) * 0.25F;
    const Colour colour = cardinal == 0 ? Colour{0.92F, 0.20F, 0.12F} : kMarking;
    canvas.paint(radialLine(centreX, centreY, radius * 0.50F, radius * 0.66F, turns, 3.2F), colour);
  }
  const Colour aircraft{0.98F, 0.72F, 0.10F};
  canvas.paint(stroke(centreX, centreY - radius * 0.35F, centreX, centreY + radius * 0.3F, 1.8F),
               aircraft);
  canvas.paint(stroke(centreX - radius * 0.3F, centreY - radius * 0.05F, centreX + radius * 0.3F,
                      centreY - radius * 0.05F, 1.8F),
               aircraft);
  // The index mark runs from 0.9 to 1.02 of the radius, across the face edge onto the bezel.
  canvas.paint(stroke(centreX, centreY - radius * 1.02F, centreX, centreY - radius * 0.9F, 2.0F),
               aircraft);
  drawGlass(canvas, centreX, centreY, radius);
}

void drawWarningLight(Canvas& canvas, float centreX, float centreY, Colour glow) {
  // Housing 30 by 16 pixels, lens 24 by 10, and a 3-pixel strip across the lens top at 25% white.
  canvas.paint(roundedBox(centreX - 15.0F, centreY - 8.0F, centreX + 15.0F, centreY + 8.0F, 3.0F),
               {0.08F, 0.08F, 0.08F});
  canvas.paint(roundedBox(centreX - 12.0F, centreY - 5.0F, centreX + 12.0F, centreY + 5.0F, 2.0F),
               glow);
  canvas.paint(roundedBox(centreX - 10.0F, centreY - 4.0F, centreX + 10.0F, centreY - 1.0F, 1.5F),
               {1.0F, 1.0F, 1.0F}, 0.25F);
}

}  // namespace picturegen
