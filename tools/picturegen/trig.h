#pragma once

namespace picturegen {

// Sine and cosine from a fixed polynomial, not the C library, whose last bits may differ
// between versions and would then change the pictures' bytes. Angles in turns (1 = 360°).
double sinTurns(double turns);
double cosTurns(double turns);

}  // namespace picturegen
