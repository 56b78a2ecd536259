#pragma once

#include "grid.h"

namespace picturegen {

// How much light reaches each cell of a surface (ground, or the flat top of water) under the
// shared low evening sun, with the height units stretched to how tall they look in the view.
struct Lighting {
  Grid<float> sun;        // direct light: facing the sun and not in a cast shadow, 0..1
  Grid<float> sky;        // light from the open sky: occluded in hollows, 0..1
  Grid<float> steepness;  // 0 on flat ground, towards 1 on cliffs
};

Lighting lightSurface(const Grid<float>& surface);

}  // namespace picturegen
