#pragma once

#include "rgb_image.h"

namespace picturegen {

constexpr int kSkyWidth = 512;
constexpr int kSkyHeight = 256;
// The row of the sky picture that lies on the terrain's horizon.
constexpr int kHorizonRow = 100;

// A clear evening blue fading into warm haze at the horizon, with cumulus above; the haze
// continues below the horizon where the terrain may leave gaps.
RgbImage drawSky();

}  // namespace picturegen
