#pragma once

#include "canvas.h"

namespace picturegen {

// A round dial whose needle sweeps `sweepTurns` clockwise from `startTurns` (0 = straight up),
// with `majorTicks` marked and `minorPerMajor` finer ticks between them.
struct DialFace {
  float startTurns;
  float sweepTurns;
  int majorTicks;
  int minorPerMajor;
  float needleTurns;  // where the needle rests, as a fraction of the sweep
  Colour arcColour;   // a coloured band along the scale's upper part, e.g. a caution range
};

void drawDial(Canvas& canvas, float centreX, float centreY, float radius, const DialFace& face);
void drawAttitudeIndicator(Canvas& canvas, float centreX, float centreY, float radius);
void drawHeadingIndicator(Canvas& canvas, float centreX, float centreY, float radius);
void drawWarningLight(Canvas& canvas, float centreX, float centreY, Colour glow);

}  // namespace picturegen
