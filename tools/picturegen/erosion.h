#pragma once

#include "grid.h"

namespace picturegen {

// Rivers cut into the ground in proportion to the square root of the area draining through a
// cell times its slope; solved implicitly so that strong rivers stay stable. Leaves a surface
// that drains to the map edges, with dendritic valleys and sharpened ridges between them.
void erodeByRivers(Grid<float>& heights, float strength, int iterations);

// Material slides down wherever a slope exceeds `talus` (height per cell), softening crests
// and building scree at the foot of steep faces.
void erodeByThermal(Grid<float>& heights, float talus, float rate, int passes);

}  // namespace picturegen
