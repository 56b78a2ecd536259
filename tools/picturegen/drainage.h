#pragma once

#include <cstdint>
#include <vector>

#include "grid.h"

namespace picturegen {

// Raises every pit to the level where it would spill over, plus `slope` per cell along the
// spill path, so that water from every cell can run off the map edge. With slope 0 the raised
// cells form the flat surfaces of lakes.
Grid<float> fillDepressions(const Grid<float>& heights, float slope);

// Where the water of each cell goes (steepest descent) and how many cells drain through it.
struct Drainage {
  std::vector<std::int32_t> receiver;   // the cell itself at outlets
  std::vector<std::int32_t> ascending;  // cells from lowest to highest, receivers first
  std::vector<float> area;              // cells draining through each cell, itself included
};

// `surface` must be free of pits (see fillDepressions) for the drainage to reach the edges.
Drainage analyseDrainage(const Grid<float>& surface);

}  // namespace picturegen
