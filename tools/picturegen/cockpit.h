#pragma once

#include "rgb_image.h"

namespace picturegen {

constexpr int kFrameWidth = 1024;
constexpr int kFrameHeight = 768;
// The terrain fills the frame down to this row; below it the instrument panel always shows.
constexpr int kPanelTopRow = 512;

struct CockpitPictures {
  RgbImage overlay;
  RgbImage mask;  // white where the view shows through the canopy
};

CockpitPictures drawCockpit();

}  // namespace picturegen
